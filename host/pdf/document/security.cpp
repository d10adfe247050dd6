#include "host/pdf/document/security.h"

#include "host/core/atoms.h"
#include "host/core/tables.h"
#include "host/pdf/document/document.h"

namespace plenavo {
namespace {

constexpr int kChangingPermissions =
    PDF_PERM_MODIFY | PDF_PERM_ANNOTATE | PDF_PERM_FORM | PDF_PERM_ASSEMBLE;
constexpr int kAllPermissions = kChangingPermissions | PDF_PERM_PRINT | PDF_PERM_COPY;
constexpr int32_t kGranted = 0;
constexpr int32_t kDenied = -1;

bool IsEncrypted(PDDoc document) { return document->File().get()->crypt != nullptr; }

int PermissionsOf(PDDoc document) {
  return Mu(pdf_document_permissions, document->File().get()) & kAllPermissions;
}

bool IsAllowed(PDDoc document, PDOperation operation) {
  const int permissions = PermissionsOf(document);
  if (operation == kOperationModify) return permissions & PDF_PERM_MODIFY;
  if (operation == kOperationSave) return permissions & kChangingPermissions;
  return permissions == kAllPermissions;
}

}  // namespace

void ProvideSecurityCalls() {
  Provide(host::SecurityHandler, [](PDDoc document) {
    return IsEncrypted(document) ? Intern(document->File().Trailer()["Encrypt"]["Filter"].Name())
                                 : kNullAtom;
  });
  // The host asks for no passwords, so nobody is the owner of an encrypted document.
  Provide(host::SecurityState, [](PDDoc document, uint32_t* state) {
    *state = IsEncrypted(document) ? kSecurityProtected : kSecurityOwner;
  });
  Provide(host::CheckPermission, [](PDDoc document, int32_t, PDOperation operation, void*) {
    return IsAllowed(document, operation) ? kGranted : kDenied;
  });
}

}  // namespace plenavo
