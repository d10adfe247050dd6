#include "shell/notifications/saving.h"

#include "host/api/notifications.h"
#include "indexing/background/background_indexer.h"
#include "indexing/embedding/embed_index.h"
#include "indexing/embedding/embedded_form.h"

namespace quelvix {

bool CleanupEmbeddedIndexFromPDDoc(PDDoc doc, uint32_t flags) {
  if (!doc || !FindIndexEntry(doc)) return false;
  if (!gpCEmbedIndexObj || !gpCEmbedIndexObj->CanDeleteSearchIndex()) return false;
  RemoveIndexEntry(doc);
  host::AddDocumentFlags(doc, flags);
  return true;
}

void PDDocWillSaveNotification(PDDoc doc, void* data) {
  host::RemoveNamedProc(host::kCustomWillSave, CustomPDDocWillSaveProc, data);
  CleanupEmbeddedIndexFromPDDoc(doc, kDocNeedsWholeSave);
  if (gpBackGroundIndexCreator) gpBackGroundIndexCreator->AbortIndexing(doc);
}

void CustomPDDocWillSaveProc(void* record, void* data) {
  PDDocWillSaveNotification(static_cast<host::CustomWillSaveRec*>(record)->doc, data);
}

}  // namespace quelvix
