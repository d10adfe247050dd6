// Searches one document without an index, a page at each step.

#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "common/words/stemmer.h"
#include "search/finders/document_finder.h"
#include "search/finders/pages/page_arrivals.h"
#include "search/finders/pages/page_order.h"
#include "search/finders/pages/pending_hits.h"
#include "search/finders/pages/word_search.h"

namespace quelvix {

class CUnIndexedFind : public DocumentFinder {
 public:
  CUnIndexedFind(const DocumentSource& source, SearchQueryKey key);
  ~CUnIndexedFind() override;

  bool DoWork() override;

 private:
  enum class State { kNew, kCheckingCriteria, kStartingUp, kSearching, kDone, kDropped };

  // Each answers the next state.
  State TakeStep();
  State Begin();
  State CheckCriteria();
  State DocumentStartup();
  State ReportWithoutWords();
  State ProcessNextPage();
  State DocumentEndCleanup();

  bool EmulateDocument();
  bool HasArrived(int32_t page) const { return !arrivals_ || arrivals_->HasArrived(page); }
  CStemmer* Stemmer();

  void SendFirstHitNotification();
  void SendDocInfo() const;
  void DispatchPendingHitsTillThisPage(int32_t page);
  void DispatchAllPendingHits();
  void Dispatch(std::vector<PageHits> pages);

  const bool isPdf_;
  State state_ = State::kNew;
  int32_t pageCount_ = 0;
  std::optional<PageArrivals> arrivals_;  // Only for a document that another program delivers.
  PageOrder order_{0, 0};
  std::optional<CStemmer> stemmer_;
  PendingHits pending_;
  std::optional<WordSearch> search_;
  bool criterionMatched_ = false;
  bool announced_ = false;  // The client has been sent the document's facts.
  bool isHit_ = false;      // It has yet to be counted as one.
};

}  // namespace quelvix
