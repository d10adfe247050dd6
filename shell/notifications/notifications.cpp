#include "shell/notifications/notifications.h"

#include "host/api/notifications.h"
#include "host/api/viewer.h"
#include "shell/notifications/associated_index.h"
#include "shell/notifications/attachment_changes.h"
#include "shell/notifications/saving.h"

namespace quelvix {
namespace {

void ListenToObjects(host::ObjectChange change, host::ObjectListener listener) {
  host::AddObjectListener(change, gExtensionID, host::Bound(listener), nullptr);
}

HXBool LoadAssociatedIndexEnumProc(QVDoc viewerDoc, void* /*data*/) {
  LoadAssociatedIndexForDoc(viewerDoc);
  return true;
}

}  // namespace

void RegisterDocumentNotifications() {
  host::Listen(host::kDocumentDidOpen, LoadAssociatedIndexForDoc);
  host::Listen(host::kDocumentWillSave, PDDocWillSaveNotification);
  ListenToObjects(host::kAttachmentChanged, SearchPDAttachmentChanged);
  ListenToObjects(host::kAttachmentFieldChanged, SearchPDAttachmentFieldChanged);
  host::Listen(host::kNameTreeEntryAdded, SearchPDAttachmentAdded);
  host::AddNamedProc(host::kCustomWillSave, CustomPDDocWillSaveProc, nullptr);
}

void LoadAssociatedIndexesOfOpenDocuments() {
  host::VisitViewerDocs(host::Bound(LoadAssociatedIndexEnumProc), nullptr);
}

}  // namespace quelvix
