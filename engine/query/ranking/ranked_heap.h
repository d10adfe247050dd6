#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace zephrel {

struct RankedRecList {
  uint32_t record = 0;  // Over the whole index.
  float score = 0;
};

// Orders by descending score: -1, 0 or 1.
inline int heapcompare(const RankedRecList& a, const RankedRecList& b) {
  return (a.score < b.score) - (a.score > b.score);
}

// The best records so far, of which it keeps one fewer than its capacity.
class RankedHeapT {
 public:
  // The capacity is at least 2.
  explicit RankedHeapT(uint32_t capacity) : capacity_(capacity) {}

  // A full heap drops its worst record for a better one.
  void InsertIntoHeap(const RankedRecList& candidate) {
    if (entries_.size() + 1 >= capacity_) {
      if (!(candidate.score > entries_.front().score)) return;
      DeleteMinFromHeap();
    }
    entries_.push_back(candidate);
    std::ranges::push_heap(entries_, Outlasts);
  }

  // False when the heap is empty.
  bool DeleteMinFromHeap() {
    if (entries_.empty()) return false;
    std::ranges::pop_heap(entries_, Outlasts);
    entries_.pop_back();
    return true;
  }

  // Empties the heap. The best record comes first, and among equals the lowest.
  std::vector<RankedRecList> TakeSorted() {
    std::ranges::sort(entries_, [](const RankedRecList& a, const RankedRecList& b) {
      const int order = heapcompare(a, b);
      return order != 0 ? order < 0 : a.record < b.record;
    });
    return std::exchange(entries_, {});
  }

 private:
  static bool Outlasts(const RankedRecList& a, const RankedRecList& b) {
    return std::pair(a.score, a.record) > std::pair(b.score, b.record);
  }

  uint32_t capacity_;
  std::vector<RankedRecList> entries_;
};

}  // namespace zephrel
