/*
 * Combines operands by the records they share or lack, while the results stay lists of single hits
 * in order of place. OR and the fuzzy AND draw on the tournament that was loaded beforehand,
 * whereas the strict AND builds a heap of its own, and NOT and XOR walk two lists side by side.
 * Operands are used up on the way, so each result is rewound before it is returned or becomes the
 * left side of the next fold.
 */
#include <algorithm>

#include "engine/query/operators/query_processor.h"
#include "engine/query/operators/vector_heap.h"

namespace zephrel {
namespace {

// No place in the record lies beyond this one, so a merge up to it takes in the whole record.
constexpr RecWrdT EndOfRecord(uint32_t record) { return {record, UINT32_MAX}; }

}  // namespace

ResultPtr QueryProcessorT::ProcessOr() {
  ResultPtr result = NewResult();
  MergeThrough(*result, EndOfRecord(UINT32_MAX));
  return Rewound(std::move(result));
}

ResultPtr QueryProcessorT::ProcessAnd(uint32_t fuzzy) {
  return fuzzy == 0 ? ProcessNonFuzzyAnd() : FuzzyAnd(fuzzy);
}

ResultPtr QueryProcessorT::FuzzyAnd(uint32_t fuzzy) {
  ResultPtr result = NewResult();
  // Without this check the subtraction below would wrap around. With three operands and a fuzzy
  // count of 1, a record needs 3 - 1 = 2 of them; with a count of 3 it needs none, and the result
  // is that of an OR.
  if (fuzzy > Operands().size()) return result;
  while (const QueryVectorBaseT* smallest = GetSmallestVector()) {
    OutputMatchingFieldHits(*result, EndOfRecord(smallest->Record()), Operands().size() - fuzzy);
  }
  return Rewound(std::move(result));
}

// The operand that lags behind leaps to the highest record that any has reached. When none lags,
// they all hold that record.
ResultPtr QueryProcessorT::ProcessNonFuzzyAnd() {
  if (!std::ranges::all_of(Operands(), HasHits)) return nullptr;
  VectorHeap heap;
  uint32_t highest = 0;
  const auto insert = [&](QueryVectorBaseT* vector) {
    highest = std::max(highest, vector->Record());
    heap.InsertIntoVectorHeap(vector);
  };
  std::ranges::for_each(Operands(), insert);

  ResultPtr result = NewResult();
  while (!heap.IsEmpty() && heap.Size() == Operands().size()) {
    // A copy is needed because insert raises `highest` as soon as an operand moves past this
    // record.
    const uint32_t record = highest;
    if (heap.Smallest().Record() < record) {
      QueryVectorBaseT* lagging = heap.DeleteMinFromVectorHeap();
      // An operand that runs out is not put back. The heap is then smaller than the operand count,
      // which ends the outer loop, as no later record can hold them all.
      if (lagging->NextHit({record, 0})) insert(lagging);
      continue;
    }
    // Even when an operand runs out here, the others still deliver their remaining hits of this
    // record.
    for (RecWrdT last; !heap.IsEmpty() && heap.Smallest().Record() == record;) {
      QueryVectorBaseT* smallest = heap.DeleteMinFromVectorHeap();
      if (smallest->Place() != last) Write(*result, smallest->Hit());
      last = smallest->Place();
      if (smallest->NextHit()) insert(smallest);
    }
  }
  return Rewound(std::move(result));
}

ResultPtr QueryProcessorT::ProcessNot() {
  ResultPtr result = Not(Operand(0), Operand(1));
  for (size_t i = 2; i < Operands().size(); ++i) result = Not(result.get(), Operand(i));
  return result;
}

ResultPtr QueryProcessorT::Not(QueryVectorBaseT* include, QueryVectorBaseT* exclude) const {
  if (include == nullptr) return nullptr;
  ResultPtr result = NewResult();
  bool including = HasHits(include);
  bool excluding = HasHits(exclude);
  // With include in records 1, 4 and 6 and exclude in 4, record 1 is written and 4 skipped.
  // Exclude then finds nothing from 6 on, and CopyAll adds 6.
  while (including && excluding) {
    if (include->Record() < exclude->Record()) {
      Write(*result, include->Hit());
      including = include->NextHit();
    } else if (include->Record() == exclude->Record()) {
      including = include->SkipRecord();
    } else {
      excluding = exclude->NextHit({include->Record(), 0});
    }
  }
  if (including) CopyAll(*result, include);
  return Rewound(std::move(result));
}

ResultPtr QueryProcessorT::ProcessXOR() {
  ResultPtr result = ExclusiveRecords(Operand(0), Operand(1), false);
  for (size_t i = 2; i < Operands().size(); ++i) {
    // Folding keeps the records that an odd number of operands hold: one found in all three
    // cancels out in the first step and returns with the third.
    result = ExclusiveRecords(result.get(), Operand(i), false);
  }
  return result;
}

ResultPtr QueryProcessorT::Xor(QueryVectorBaseT* a, QueryVectorBaseT* b) const {
  return ExclusiveRecords(a, b, true);
}

ResultPtr QueryProcessorT::ExclusiveRecords(QueryVectorBaseT* a, QueryVectorBaseT* b,
                                            bool pairHits) const {
  ResultPtr result = NewResult();
  bool moreA = HasHits(a);
  bool moreB = HasHits(b);
  while (moreA && moreB) {
    if (a->Record() < b->Record()) {
      Write(*result, a->Hit());
      moreA = a->NextHit();
    } else if (b->Record() < a->Record()) {
      Write(*result, b->Hit());
      moreB = b->NextHit();
    } else {
      // With pairHits, three hits against one in a record leave two: after one pair is dropped,
      // the longer list has the lower record and is written.
      moreA = pairHits ? a->NextHit() : a->SkipRecord();
      moreB = pairHits ? b->NextHit() : b->SkipRecord();
    }
  }
  if (moreA || moreB) CopyAll(*result, moreA ? a : b);
  return Rewound(std::move(result));
}

}  // namespace zephrel
