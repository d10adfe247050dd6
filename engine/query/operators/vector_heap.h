#pragma once

#include <vector>

#include "engine/query/vectors/query_vector.h"

namespace zephrel {

// A binary heap of vectors, with the one whose current hit comes first on top. A vector that is
// inserted goes before those on an equal hit. A vector may not advance while it is in the heap.
class VectorHeap {
 public:
  bool IsEmpty() const { return slots_.empty(); }
  size_t Size() const { return slots_.size(); }
  QueryVectorBaseT& Smallest() const { return *slots_.front(); }
  void Clear() { slots_.clear(); }

  void InsertIntoVectorHeap(QueryVectorBaseT* vector) {
    size_t slot = slots_.size();
    slots_.push_back(vector);
    for (; slot != 0 && *slots_[(slot - 1) / 2] > *vector; slot = (slot - 1) / 2) {
      slots_[slot] = slots_[(slot - 1) / 2];
    }
    slots_[slot] = vector;
  }

  // Removes the smallest vector and returns it, or null from an empty heap.
  QueryVectorBaseT* DeleteMinFromVectorHeap() {
    if (slots_.empty()) return nullptr;
    QueryVectorBaseT* const smallest = slots_.front();
    QueryVectorBaseT* const last = slots_.back();
    const size_t size = slots_.size() - 1;
    size_t slot = 0;
    for (size_t child = 1; child < size; slot = child, child = 2 * child + 1) {
      if (child + 1 < size && *slots_[child + 1] < *slots_[child]) ++child;
      if (!(*last > *slots_[child])) break;
      slots_[slot] = slots_[child];
    }
    slots_[slot] = last;
    slots_.pop_back();
    return smallest;
  }

 private:
  std::vector<QueryVectorBaseT*> slots_;
};

}  // namespace zephrel
