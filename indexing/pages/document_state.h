#pragma once

#include "common/documents/document_facts.h"
#include "host/api/documents.h"

namespace quelvix {

inline bool HasUnsavedChanges(PDDoc doc) {
  return host::DocumentFlags(doc) & (kDocNeedsSave | kDocIsModified);
}

// Whether the word finder gives the document's words as a later reader of its file will see them.
inline bool ReadsLikeItsFile(PDDoc doc) { return !HasUnsavedChanges(doc) && !IsReflowed(doc); }

}  // namespace quelvix
