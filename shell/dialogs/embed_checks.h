// Whether a document is fit to take an embedded index.

#pragma once

#include <optional>

#include "host/api/types.h"
#include "support/resources/string_ids.h"

namespace quelvix {

bool SearchIsDocDirty(PDDoc doc);

// Whether a signature certifies the document, which an index would break; it is then restricted.
bool IsCertifiedDoc(PDDoc doc);

// Whether its security forbids changing or saving the document. The viewer has the say when a
// viewer document is given.
bool SearchDoesPDDocHasRestrictedPermission(PDDoc doc, QVBaseDocument viewerDoc = nullptr);

// Why no index can be embedded in a document that has a file, if there is a reason.
std::optional<StrIDS> ReasonNotToEmbed(PDDoc doc, bool isUpdate, QVBaseDocument viewerDoc);

// Asks whether the document that is to take an index may be saved first.
bool UserAgreesToSave();

// Asks to save the active document when it has changes. Answers whether it now has none.
bool ThrowSaveMessageIfDocDirty();

}  // namespace quelvix
