#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/query/operators/vector_heap.h"

namespace zephrel {

// Owns the vectors of a ranked query's terms in one partition. Those of the plain and the required
// terms are in the heap while they have hits; those of the excluded terms stand aside.
class IndexManHeapT : public VectorHeap {
 public:
  using TermKind = QueryVectorBaseT::TermKind;

  void AddTerm(VectorPtr term) {
    QueryVectorBaseT* const vector = owned_.emplace_back(std::move(term)).get();
    required_ += vector->termKind == TermKind::kRequired;
    if (vector->termKind != TermKind::kExcluded) {
      PutBack(*vector, HasHits(vector));
    } else if (HasHits(vector)) {
      excluded_.push_back(vector);
    }
  }

  // Returns a vector that was taken out and moved on, unless it has no more hits.
  void PutBack(QueryVectorBaseT& vector, bool hasMore) {
    if (hasMore) InsertIntoVectorHeap(&vector);
    requiredRanOut_ |= !hasMore && vector.termKind == TermKind::kRequired;
  }

  bool HasCandidates() const { return !IsEmpty() && !requiredRanOut_; }

  // Takes out the vectors that stand on the smallest record, and returns the record.
  uint32_t TakeSmallestRecord(std::vector<QueryVectorBaseT*>& taken) {
    const uint32_t record = Smallest().Record();
    taken.clear();
    while (!IsEmpty() && Smallest().Record() == record) taken.push_back(DeleteMinFromVectorHeap());
    return record;
  }

  // True when the record just taken has every required term and no excluded one.
  bool Admits(uint32_t record, const std::vector<QueryVectorBaseT*>& taken) {
    std::erase_if(excluded_, [&](QueryVectorBaseT* term) { return !term->AdvanceTo({record, 0}); });
    return std::ranges::count(taken, TermKind::kRequired, &QueryVectorBaseT::termKind) ==
               required_ &&
           std::ranges::count(excluded_, record, &QueryVectorBaseT::Record) == 0;
  }

  void FreeAllVectors() { *this = IndexManHeapT(); }

 private:
  std::vector<VectorPtr> owned_;
  std::vector<QueryVectorBaseT*> excluded_;
  ptrdiff_t required_ = 0;
  bool requiredRanOut_ = false;
};

}  // namespace zephrel
