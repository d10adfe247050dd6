/*
 * Supplies the steps that the operators share: loading operands, merging their hits in order of
 * place and writing them without deleted records. The smallest vector of the tournament holds the
 * next hit, and whoever moves it must resettle it before asking for the smallest again. Merging
 * and skipping both leave the operands just past a given place, which lets an operator go through
 * records or field occurrences in turn.
 */
#include "engine/query/operators/query_processor.h"

namespace zephrel {

QueryProcessorT::QueryProcessorT(const ZephrelRecordDeleterT* deleted, uint32_t recordBase)
    : deleted_(deleted != nullptr && deleted->GetNumberOfRecordsDeleted() != 0 ? deleted : nullptr),
      recordBase_(recordBase) {}

bool QueryProcessorT::ProcessVector(QueryVectorBaseT* vector) {
  // An earlier operator may have used the vector up, and the tournament has to start from its
  // first hit.
  if (vector != nullptr) vector->Rewind();
  return HeapInsertInitialKey(vector);
}

QueryProcessorT& QueryProcessorT::Load(std::span<QueryVectorBaseT* const> operands) {
  InitHeap();
  for (QueryVectorBaseT* operand : operands) ProcessVector(operand);
  HeapStart();
  return *this;
}

QueryProcessorT& QueryProcessorT::Load(std::span<const VectorPtr> operands) {
  InitHeap();
  for (const VectorPtr& operand : operands) ProcessVector(operand.get());
  HeapStart();
  return *this;
}

ResultPtr QueryProcessorT::ProcessCopy() {
  ResultPtr result = NewResult();
  if (QueryVectorBaseT* smallest = GetSmallestVector()) {
    CopyAll(*result, smallest);
    // CopyAll has run this vector to its end, so it must leave the tournament.
    HeapDeleteLastKey();
  }
  return Rewound(std::move(result));
}

void QueryProcessorT::CopyAll(UncompressedQueryVectorT& out, QueryVectorBaseT* in) const {
  if (!HasHits(in)) return;
  do {
    Write(out, in->Hit());
  } while (in->NextHit());
}

void QueryProcessorT::MergeThrough(UncompressedQueryVectorT& out, RecWrdT end) {
  RecWrdT last;
  while (const QueryVectorBaseT* smallest = GetSmallestVector()) {
    const RecWrdT place = smallest->Place();
    // The hit stays unread for the next call. From places 5, 9, 9 and 12 with an end of 9, this
    // writes 5 and 9 and stops at 12.
    if (place > end) break;
    // Keys at one place, such as the forms of one word, make one hit, or a field would count the
    // word twice.
    if (place > last) {
      Write(out, smallest->Hit());
      last = place;
    }
    AdvanceSmallest();
  }
}

void QueryProcessorT::OutputMatchingFieldHits(UncompressedQueryVectorT& out, RecWrdT end,
                                              size_t required) {
  // One operand is enough when at most one is required, so counting is spared.
  if (required <= 1 || CountOperandsThrough(end) >= required) {
    MergeThrough(out, end);
    return;
  }
  while (GetSmallestVector() != nullptr && GetSmallestVector()->Place() <= end) AdvanceSmallest();
}

void QueryProcessorT::AdvanceAllVectorsToPoint(RecWrdT point) {
  while (QueryVectorBaseT* smallest = GetSmallestVector()) {
    // The smallest has reached the point, so the others have too.
    if (smallest->Place() >= point) break;
    Resettle(smallest->NextHit(point));
  }
}

}  // namespace zephrel
