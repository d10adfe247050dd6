/*
 * Decides whether a document can take an embedded index and gets its changes saved beforehand.
 * ReasonNotToEmbed runs the single checks in a fixed order and answers with the message for the
 * first obstacle. ThrowSaveMessageIfDocDirty works on the active document, asks the user and
 * saves. Nothing is remembered between calls; flags and permissions are read from the host each
 * time.
 */
#include "shell/dialogs/embed_checks.h"

#include "host/api/alerts.h"
#include "host/api/attachments.h"
#include "host/api/files.h"
#include "host/api/viewer.h"
#include "support/text/text.h"

namespace quelvix {
namespace {

bool IsWritable(HXFile file) {
  // A file flagged as external passes without an access check. For the others, zero from the host
  // means access is granted.
  return (host::FileFlags(file) & kFileIsExternal) != 0 ||
         host::CheckFileAccess(file, kFileRead | kFileWrite) == 0;
}

}  // namespace

bool UserAgreesToSave() {
  constexpr int32_t kYes = 1;
  const CHXText question(IDS_SAVE_DIRTY_DOC);
  QVAlertParams alert{.size = sizeof alert,
                      .icon = kIconQuestion,
                      .message = question.get(),
                      .buttonSet = kButtonsYesNo};
  return host::ShowAlert(&alert) == kYes;
}

bool SearchIsDocDirty(PDDoc doc) {
  // Temporary and repaired documents count as unsaved too, so one the user never edited can still
  // lead to the question.
  constexpr uint32_t kUnsaved =
      kDocNeedsSave | kDocNeedsWholeSave | kDocIsTemporary | kDocWasRepaired;
  return (host::DocumentFlags(doc) & kUnsaved) != 0;
}

bool IsCertifiedDoc(PDDoc doc) {
  return host::SecurityHandler(doc) == host::AtomFromName(kCertifyingHandler);
}

bool SearchDoesPDDocHasRestrictedPermission(PDDoc doc, QVBaseDocument viewerDoc) {
  uint32_t state = 0;
  host::SecurityState(doc, &state);
  if ((state & kSecurityOwner) != 0) return false;
  if (host::SecurityHandler(doc) != host::AtomFromName("Standard")) return true;

  const auto allows = [&](PDOperation operation) {
    // The two host calls answer in opposite ways: nonzero means allowed in the first, zero means
    // allowed in the second.
    return viewerDoc ? host::IsOperationAllowed(viewerDoc, kPermissionOnDocument, operation) != 0
                     : host::CheckPermission(doc, kPermissionOnDocument, operation, nullptr) == 0;
  };
  // Without full access, both modifying and saving must be allowed. Modifying alone still makes
  // the document restricted.
  return !allows(kOperationAll) && !(allows(kOperationModify) && allows(kOperationSave));
}

std::optional<StrIDS> ReasonNotToEmbed(PDDoc doc, bool isUpdate, QVBaseDocument viewerDoc) {
  if (host::IsAttachedDocument(doc)) {
    return isUpdate ? IDS_ERROR_CANT_UPDATE_ATTACHMENT : IDS_ERROR_CANT_EMBED_ATTACHMENT;
  }
  if (host::HoldsFormData(doc)) return IDS_ERROR_CANT_EMBED_FORMS;
  // Tested before the permissions, since a certified document is restricted as well and would
  // otherwise get the more general message.
  if (IsCertifiedDoc(doc)) return IDS_ERROR_CANT_EMBED_CERTIFIED;
  if (SearchDoesPDDocHasRestrictedPermission(doc, viewerDoc)) return IDS_ERROR_CANT_EMBED_SECURED;
  const HXFile file = host::FileOfDocument(doc);
  // A document without a file gets no reason here, so the caller has to test for the file itself.
  if (file && !IsWritable(file)) return IDS_ERROR_CANT_EMBED_READONLY;
  return std::nullopt;
}

// False covers a missing document, a refusal and a failed save alike.
bool ThrowSaveMessageIfDocDirty() {
  const QVDoc viewerDoc = host::ActiveViewerDoc();
  const PDDoc doc = viewerDoc ? host::DocumentOf(viewerDoc) : nullptr;
  if (!doc) return false;
  if (!SearchIsDocDirty(doc)) return true;
  if (!UserAgreesToSave()) return false;
  const bool whole = (host::DocumentFlags(doc) & kDocNeedsWholeSave) != 0;
  return whole ? host::SaveViewerDocWhole(viewerDoc) : host::SaveViewerDoc(viewerDoc);
}

}  // namespace quelvix
