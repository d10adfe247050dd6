/*
 * Files each document under the nesting level of its own path. A different document at the same
 * level displaces the earlier one together with everything deeper, while keeping the same document
 * again changes nothing.
 */
#include "common/documents/book_keeper.h"

#include <algorithm>

#include "common/documents/attachments.h"
#include "common/documents/document_facts.h"

namespace quelvix {

void CSearchPDDocBookKeeper::BookKeepThisDoc(PDDoc doc) {
  if (!doc) return;
  const auto level = static_cast<size_t>(NestingLevelOf(PathOfDocument(doc)));
  if (level >= levels_.size()) levels_.resize(level + 1);
  if (levels_[level].get() == doc) return;
  if (levels_[level]) ReleaseFrom(level);
  levels_[level] = Retain(doc);
}

void CSearchPDDocBookKeeper::BookKeepParentDocOfAttachment(const CHXPathName& path) {
  BookKeepThisDoc(myAcquireParentPDDocOfPath(path).get());
}

void CSearchPDDocBookKeeper::ReleaseThisDoc(PDDoc doc) {
  if (!doc) return;
  const auto slot = std::ranges::find_if(
      levels_, [doc](const RetainedDocument& kept) { return kept.get() == doc; });
  // For a document that is not kept, the index equals the size of the list, so nothing is
  // released.
  ReleaseFrom(slot - levels_.begin());
}

void CSearchPDDocBookKeeper::ReleaseFrom(size_t level) {
  for (; level < levels_.size(); ++level) levels_[level].reset();
}

}  // namespace quelvix
