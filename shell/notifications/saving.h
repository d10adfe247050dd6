// A save changes a document, so no index that was made of it before may outlast the save.

#pragma once

#include <cstdint>

#include "host/api/types.h"

namespace quelvix {

// Removes the document's embedded index and sets `flags` on the document, unless the index is one
// that an embedding job is just saving. Answers whether it removed one.
bool CleanupEmbeddedIndexFromPDDoc(PDDoc doc, uint32_t flags);

void PDDocWillSaveNotification(PDDoc doc, void* data);
// The named procedure that does the same, until the first save.
void CustomPDDocWillSaveProc(void* record, void* data);

}  // namespace quelvix
