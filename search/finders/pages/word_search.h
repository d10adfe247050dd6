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
  // Near words only: a search that begins at a later page reads, ahead of it, the pages before it
  // as far as the range reaches, and after the last page those from the start on, so that words
  // are near across the start page's beginning as they are elsewhere. Those pages lend only the
  // nearness of their words: their hits are taken from them in their turn.
  void ReadBeforeStart(int32_t start);
  void ReadAfterEnd(int32_t start, int32_t pageCount);
  // Call it after the last page. Answers whether that has added hits.
  bool AddProximityHitsToPendingHits();

 private:
  // Loads the words of a page, none when it cannot be read. They can be used while the list lives.
  WordList LoadWords(int32_t page);
  // Answers the positions that the page has taken.
  uint64_t ReadForNearness(int32_t page);
  void FillWindows(int32_t page, bool isReported);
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
