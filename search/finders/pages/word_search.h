// Looks for a query's words in one document, a page at a time.

#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "search/finders/pages/pattern_matcher.h"
#include "search/finders/pages/pending_hits.h"
#include "search/finders/pages/proximity_windows.h"
#include "search/finders/pages/word_matcher.h"
#include "search/query/query_data_manager.h"

namespace quelvix {

// What a page has brought.
enum class PageOutcome {
  kNothing,       // No hits, or none that is known to count.
  kHitsToReport,  // The document matches, and the hits up to this page are complete.
  kHitsAtEnd,     // The document matches, but later pages decide which hits count.
  kFailed,        // It could not be read, or the pattern could not be matched on it.
};

// A boolean query is searched as a phrase. Every hit goes to the pending hits.
class WordSearch {
 public:
  WordSearch(const _t_CompleteQueryInfo& query, PDDoc doc, std::span<const HXAtom> kinds,
             CStemmer* stemmer, PendingHits& pending);

  PageOutcome GetHitsFromNextPage(int32_t page);
  // Whether the first page with hits has all the hits that it will ever have. Near words can be
  // kept by words of the pages after it, for as far as the range reaches.
  bool IsFirstPageComplete() const {
    return !windows_ || (firstPageCompleteAt_ && wordsBefore_ >= *firstPageCompleteAt_);
  }
  // Call it after the last page. Answers whether that has added hits.
  bool AddProximityHitsToPendingHits();

 private:
  PageOutcome MatchPattern(int32_t page);
  PageOutcome MatchWords(int32_t page);
  PageOutcome MatchNearWords(int32_t page);

  const bool needsAllWords_;
  const uint32_t proximityRange_;
  PendingHits& pending_;
  PageReader reader_;
  PageWords words_;
  WordMatcher matcher_;
  std::optional<PatternMatcher> pattern_;
  std::optional<ProximityWindows> windows_;
  uint64_t wordsBefore_ = 0;
  // The words to read before the pages up to the first with near words hold all their hits.
  std::optional<uint64_t> firstPageCompleteAt_;
};

}  // namespace quelvix
