// Picks the hits that lie near hits of all the other words of a query.

#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "host/api/words.h"
#include "search/finders/page_hits.h"

namespace quelvix {

struct _ProximityHit {
  int32_t page;
  uint64_t wordNumber;  // Counts over the whole document.
  size_t queryWord;
  SearchWordHit hit;
  // False on a page read once more beside the start page: it only lends its words' nearness.
  bool isReported = true;
};

// A window begins at a hit and reaches `range` words further. A hit is kept when it lies in a
// window that holds a hit of every query word.
class ProximityWindows {
 public:
  ProximityWindows(size_t queryWordCount, uint32_t range)
      : range_(range), buckets_(queryWordCount) {}

  // Hits come in the order of their word numbers.
  void FillBuckets(const _ProximityHit& hit);
  bool HasKeptHits() const { return hasKeptHits_; }
  // Kept hits on the pages, not outside them.
  bool HasKeptPageHits() const { return hasKeptPageHits_; }
  // The kept hits by page, one for each word.
  std::vector<PageHits> ReduceProximityHits() const;

 private:
  void RemoveHitsOutOfReach(uint64_t wordNumber);
  void MarkIfAllBucketsNonEmpty();
  void ChopBucketsToOneElement();

  const uint32_t range_;
  std::vector<_ProximityHit> hits_;
  std::vector<bool> kept_;
  // For each query word, its hits in the window that ends at the latest hit.
  std::vector<std::deque<size_t>> buckets_;
  bool hasKeptHits_ = false;
  bool hasKeptPageHits_ = false;
};

}  // namespace quelvix
