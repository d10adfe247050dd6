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

bool IsProtected(PDDoc document) { return IsEncrypted(document) || IsCertified(document); }

int PermissionsOf(PDDoc document) {
  return Mu(pdf_document_permissions, document->File().get()) & kAllPermissions;
}

bool IsAllowed(PDDoc document, PDOperation operation) {
  // Whatever it allows, a certification forbids a change of the document as such.
  if (IsCertified(document) && operation != kOperationSave) return false;
  const int permissions = PermissionsOf(document);
  if (operation == kOperationModify) return permissions & PDF_PERM_MODIFY;
  if (operation == kOperationSave) return permissions & kChangingPermissions;
  return permissions == kAllPermissions;
}

HXAtom HandlerOf(PDDoc document) {
  if (IsEncrypted(document)) return Intern(document->File().Trailer()["Encrypt"]["Filter"].Name());
  return IsCertified(document) ? Intern(kCertifyingHandler) : kNullAtom;
}

}  // namespace

bool IsCertified(PDDoc document) { return document->File().Root()["Perms"]["DocMDP"].IsDict(); }

void ProvideSecurityCalls() {
  Provide(host::SecurityHandler, HandlerOf);
  // The host asks for no passwords, so nobody is the owner of an encrypted document, and nobody
  // may lift a certification.
  Provide(host::SecurityState, [](PDDoc document, uint32_t* state) {
    *state = IsProtected(document) ? kSecurityProtected : kSecurityOwner;
  });
  Provide(host::CheckPermission, [](PDDoc document, int32_t, PDOperation operation, void*) {
    return IsAllowed(document, operation) ? kGranted : kDenied;
  });
}

}  // namespace plenavo
