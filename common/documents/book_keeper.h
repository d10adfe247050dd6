// Keeps the documents around an attachment open while the attachment is searched or indexed.

#pragma once

#include <memory>

#include "support/files/path_name.h"
#include "support/memory/alloc.h"
#include "support/memory/handles.h"

namespace quelvix {

// Holds a reference on one document for each nesting level. When a document goes, so do those of
// the deeper levels, which lay inside it.
class CSearchPDDocBookKeeper {
 public:
  // Accepts null.
  void BookKeepThisDoc(PDDoc doc);
  // Keeps the document that holds the attachment, when that is open.
  void BookKeepParentDocOfAttachment(const CHXPathName& path);
  void ReleaseThisDoc(PDDoc doc);
  void CleanUP() { ReleaseFrom(0); }

 private:
  static constexpr size_t kUsualLevels = 3;

  void ReleaseFrom(size_t level);

  miVector<RetainedDocument> levels_ = miVector<RetainedDocument>(kUsualLevels);
};

inline std::unique_ptr<CSearchPDDocBookKeeper> gpSPDDocBookKeeper;

}  // namespace quelvix
