#include "search/finders/pages/word_search.h"

#include "common/registry/search_options.h"

namespace quelvix {

WordSearch::WordSearch(const _t_CompleteQueryInfo& query, PDDoc doc, std::span<const HXAtom> kinds,
                       CStemmer* stemmer, PendingHits& pending)
    : needsAllWords_(query.record.matchType == kMatchAllWords),
      proximityRange_(query.record.proximityRange ? query.record.proximityRange
                                                  : kDefaultProximityRange),
      pending_(pending),
      reader_(doc, kinds),
      words_(FoldingOf(query.record),
             !query.record.Has(kOptionMatchCase | kOptionRegularExpression)),
      matcher_(query.words.get(), query.record, query.record.matchType, stemmer) {
  if (query.record.Has(kOptionRegularExpression)) {
    pattern_.emplace(query.words, FoldingOf(query.record));
  } else if (query.record.Has(kOptionProximity) && matcher_.RunCount() > 1) {
    windows_.emplace(matcher_.RunCount(), proximityRange_);
  }
}

PageOutcome WordSearch::GetHitsFromNextPage(int32_t page) {
  WordList list;
  if (Guarded([&] { list = reader_.Words(page); })) return PageOutcome::kFailed;
  words_.Load(list, page);
  if (pattern_) return MatchPattern(page);
  return windows_ ? MatchNearWords(page) : MatchWords(page);
}

PageOutcome WordSearch::MatchPattern(int32_t page) {
  std::optional<std::vector<SearchWordHit>> hits = pattern_->MatchRegEx(reader_, page, words_);
  if (!hits) return PageOutcome::kFailed;
  if (hits->empty()) return PageOutcome::kNothing;
  pending_.Add({page, std::move(*hits)});
  return PageOutcome::kHitsToReport;
}

PageOutcome WordSearch::MatchWords(int32_t page) {
  const std::span<const WordMatch> matches = matcher_.Match(words_);
  if (matches.empty()) return PageOutcome::kNothing;
  pending_.Add({page, HitsOf(matches, words_, reader_)});
  return !needsAllWords_ || matcher_.AllWordsHit() ? PageOutcome::kHitsToReport
                                                   : PageOutcome::kNothing;
}

PageOutcome WordSearch::MatchNearWords(int32_t page) {
  // A search that wraps round must not take the document's end to be near its beginning.
  if (page == kDocumentLevel && wordsBefore_ > 0) wordsBefore_ += proximityRange_;
  FillWindows(page, true);
  if (!windows_->HasKeptHits()) return PageOutcome::kNothing;
  // A hit of this page or an earlier one is near what lies no further than the range beyond it.
  if (!firstPageCompleteAt_ && windows_->HasKeptPageHits()) {
    firstPageCompleteAt_ = wordsBefore_ + proximityRange_;
  }
  return PageOutcome::kHitsAtEnd;
}

void WordSearch::ReadBeforeStart(int32_t start) {
  if (!windows_) return;
  int32_t first = start;
  for (uint64_t positions = 0; first > 0 && positions < proximityRange_;) {
    LoadWords(--first);
    positions += words_.size() + 1;
  }
  for (int32_t page = first; page < start; ++page) ReadForNearness(page);
}

void WordSearch::ReadAfterEnd(int32_t start, int32_t pageCount) {
  if (!windows_) return;
  for (uint64_t positions = 0; start < pageCount && positions < proximityRange_; ++start) {
    positions += ReadForNearness(start);
  }
}

WordList WordSearch::LoadWords(int32_t page) {
  WordList list;
  if (Guarded([&] { list = reader_.Words(page); })) list = {};
  words_.Load(list, page);
  return list;
}

uint64_t WordSearch::ReadForNearness(int32_t page) {
  const uint64_t before = wordsBefore_;
  const WordList list = LoadWords(page);
  FillWindows(page, false);
  return wordsBefore_ - before;
}

void WordSearch::FillWindows(int32_t page, bool isReported) {
  // As in an index, the break between two pages takes a position.
  if (page != kDocumentLevel && wordsBefore_ > 0) ++wordsBefore_;
  for (const WordMatch& match : matcher_.Match(words_)) {
    const uint64_t number = wordsBefore_ + match.pageWord;
    // A typed word counts as one, however many words it was split into ("apt-get"), as an index
    // counts the phrase that it asks for: each of those words is near what is near one of them.
    windows_->FillBuckets({page, number, match.run,
                           reader_.HitOn(words_.Handle(match.pageWord), number), isReported});
  }
  wordsBefore_ += words_.size();
}

bool WordSearch::AddProximityHitsToPendingHits() {
  if (!windows_) return false;
  for (PageHits& page : windows_->ReduceProximityHits()) pending_.Add(std::move(page));
  return windows_->HasKeptHits();
}

}  // namespace quelvix
