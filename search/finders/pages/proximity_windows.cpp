/*
 * Slides a window over hits that arrive in word order and marks those that share it with hits of
 * all query words. The buckets hold indexes into hits_ and kept_, so a hit that leaves the window
 * keeps its mark until ReduceProximityHits gathers the marked ones by page.
 */
#include "search/finders/pages/proximity_windows.h"

#include <algorithm>
#include <optional>

namespace quelvix {

void ProximityWindows::FillBuckets(const _ProximityHit& hit) {
  RemoveHitsOutOfReach(hit.wordNumber);
  buckets_[hit.queryWord].push_back(hits_.size());
  hits_.push_back(hit);
  kept_.push_back(false);
  MarkIfAllBucketsNonEmpty();
}

void ProximityWindows::RemoveHitsOutOfReach(uint64_t wordNumber) {
  for (std::deque<size_t>& bucket : buckets_) {
    // With a range of 10, a hit at word 5 stays for one at 15 and goes for one at 16.
    while (!bucket.empty() && hits_[bucket.front()].wordNumber + range_ < wordNumber) {
      bucket.pop_front();
    }
  }
}

void ProximityWindows::MarkIfAllBucketsNonEmpty() {
  if (std::ranges::any_of(buckets_, [](const auto& bucket) { return bucket.empty(); })) return;
  for (const std::deque<size_t>& bucket : buckets_) {
    for (const size_t index : bucket) {
      kept_[index] = true;
      // An unreported hit can complete a window but does not count as a kept hit.
      if (!hits_[index].isReported) continue;
      hasKeptHits_ = true;
      hasKeptPageHits_ = hasKeptPageHits_ || hits_[index].page != kDocumentLevel;
    }
  }
  ChopBucketsToOneElement();
}

// Of the hits that are kept only each word's last can matter to a later window. Dropping the others
// keeps the work linear.
void ProximityWindows::ChopBucketsToOneElement() {
  // No bucket may be empty here, or end() - 1 would be invalid.
  for (std::deque<size_t>& bucket : buckets_) bucket.erase(bucket.begin(), bucket.end() - 1);
}

std::vector<PageHits> ProximityWindows::ReduceProximityHits() const {
  std::vector<PageHits> pages;
  std::optional<uint64_t> lastWord;
  for (size_t i = 0; i < hits_.size(); ++i) {
    const _ProximityHit& hit = hits_[i];
    // One word may be hit by several query words. Such hits are neighbours, and only the first
    // kept one is passed on.
    if (!kept_[i] || !hit.isReported || hit.wordNumber == lastWord) continue;
    lastWord = hit.wordNumber;
    if (pages.empty() || pages.back().page != hit.page) pages.push_back({hit.page});
    pages.back().hits.push_back(hit.hit);
  }
  return pages;
}

}  // namespace quelvix
