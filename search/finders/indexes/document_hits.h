// Turns the word positions that the engine answers into pages and words.

#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "common/documents/records.h"
#include "search/finders/page_hits.h"

namespace quelvix {

struct _t_DocumentHits {
  std::vector<PageHits> pages;
  size_t wordCount = 0;
  // Something that is no word has matched: the file's name, or the page marker of a negation.
  bool matchedWithoutPageHits = false;

  bool IsMatch() const { return !pages.empty() || matchedWithoutPageHits; }
  // Moves the pages before `startPage` to the end. The content outside the pages counts as one of
  // them, unless the start is page 0.
  void BeginAt(int32_t startPage);
};

// Positions that lie outside the record are passed over.
_t_DocumentHits MapHits(const CachedRecord& record, std::span<const uint32_t> positions);
_t_DocumentHits MapHits(const IndexRecord& record, std::span<const uint32_t> positions);

}  // namespace quelvix
