// When an attachment is added or changed, whatever index its document has is given up.

#pragma once

#include "host/api/types.h"

namespace quelvix {

// Heeds only the keys that hold the attachment's name, description and dates.
void SearchPDAttachmentChanged(ZamObj object, HXAtom key, HXError error, void* data);
void SearchPDAttachmentFieldChanged(ZamObj object, HXAtom key, HXError error, void* data);
// Heeds only the tree of a document's embedded files.
void SearchPDAttachmentAdded(ZamObj tree, ZamObj key, ZamObj value, void* data);

}  // namespace quelvix
