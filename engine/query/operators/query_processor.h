#pragma once

#include <cstdint>
#include <span>

#include "engine/core/format/record_deleter.h"
#include "engine/query/operators/selection_tree.h"
#include "engine/query/vectors/uncompressed_vector.h"

namespace zephrel {

// Combines vectors into new ones. An operation is InitHeap, ProcessVector for each operand,
// HeapStart and one operator; Load does the first three.
//
// An operator uses up its operands and returns a rewound vector without the hits of deleted
// records. Where it says so it returns null instead of an empty vector, and that absence spreads
// through an enclosing AND, however fuzzy.
class QueryProcessorT : public SelectionTree {
 public:
  // `recordBase` turns the operands' record numbers into those of `deleted`, which may be null.
  explicit QueryProcessorT(const ZephrelRecordDeleterT* deleted = nullptr, uint32_t recordBase = 0);

  // Rewinds an operand, which may be null, and loads it. False when it completes a batch.
  bool ProcessVector(QueryVectorBaseT* vector);
  QueryProcessorT& Load(std::span<QueryVectorBaseT* const> operands);
  QueryProcessorT& Load(std::span<const VectorPtr> operands);

  // Boolean operators.

  // Every hit of every operand, each place once.
  ResultPtr ProcessOr();
  ResultPtr ProcessEasyRank() { return ProcessOr(); }
  // The same, in the records that all operands but at most `fuzzy` of them hold.
  ResultPtr ProcessAnd(uint32_t fuzzy);
  // Null when an operand has no hits.
  ResultPtr ProcessNonFuzzyAnd();
  // These two fold their operands from the left.
  ResultPtr ProcessNot();
  ResultPtr ProcessXOR();
  // The hits of `include` in the records that `exclude` lacks. Null without `include`.
  ResultPtr Not(QueryVectorBaseT* include, QueryVectorBaseT* exclude) const;
  // Unlike ProcessXOR it pairs off the hits of a shared record, and keeps the surplus.
  ResultPtr Xor(QueryVectorBaseT* a, QueryVectorBaseT* b) const;
  // A copy of the smallest operand.
  ResultPtr ProcessCopy();
  // Appends the rest of `in`, which may be null.
  void CopyAll(UncompressedQueryVectorT& out, QueryVectorBaseT* in) const;

  // Positional operators. The first three return null when an operand has no hits.

  // The words of each place where the operands follow one another.
  ResultPtr ProcessPhrase2();
  // Neighbouring hits of the first two operands that are at most `distance` positions apart.
  ResultPtr ProcessProximity(uint32_t distance);
  // The hits that lie in a span of `window` positions that holds a hit of every operand.
  ResultPtr ProxList(uint32_t window);
  // ProcessPhrase2, with an empty vector in place of null.
  ResultPtr ProcessPhrase();
  // The hits of the first operand inside the field that the second one delimits.
  ResultPtr ProcessFieldMember();
  // The hits inside each occurrence of `field` that holds all operands but at most `fuzzy` of them,
  // or with `anyMember` at least one.
  ResultPtr ProcessFieldAnd(QueryVectorBaseT* field, uint32_t fuzzy, bool anyMember);

  // The latest place at which a phrase of the lists could start, raised to a position of at least
  // their number. Lists that are null or marked as exhausted are left out.
  static RecWrdT FindPhraseHighestPoint(std::span<QueryVectorBaseT* const> lists);

 private:
  static constexpr int32_t kExhaustedMember = -1;

  static ResultPtr NewResult() { return std::make_unique<UncompressedQueryVectorT>(); }
  static ResultPtr Rewound(ResultPtr result) {
    result->Rewind();
    return result;
  }

  [[gnu::always_inline]] void Write(UncompressedQueryVectorT& out, const HitRecT& hit) const {
    if (deleted_ == nullptr || !deleted_->IsRecordDeleted(recordBase_ + hit.record)) {
      out.AddInstance(hit);
    }
  }
  // Writes a hit of a phrase or proximity list, with the plain weight, unless it is not after
  // `last`.
  void WriteMember(UncompressedQueryVectorT& out, const HitRecT& hit, RecWrdT& last) const;

  // Gives the smallest vector its new place in the tournament after a move, or takes it out when
  // the move found no hit.
  void Resettle(bool moved) {
    if (moved) {
      HeapReInsertKey();
    } else {
      HeapDeleteLastKey();
    }
  }
  // Moves the smallest vector on by one hit.
  void AdvanceSmallest() { Resettle(GetSmallestVector()->NextHit()); }
  // Writes the merged hits of the operands up to and including `end`.
  void MergeThrough(UncompressedQueryVectorT& out, RecWrdT end);
  // The same if at least `required` operands have a hit there; otherwise those hits are skipped.
  // A fuzzy AND treats each record as such a field.
  void OutputMatchingFieldHits(UncompressedQueryVectorT& out, RecWrdT end, size_t required);
  void AdvanceAllVectorsToPoint(RecWrdT point);

  ResultPtr FuzzyAnd(uint32_t fuzzy);
  ResultPtr ExclusiveRecords(QueryVectorBaseT* a, QueryVectorBaseT* b, bool pairHits) const;

  // Numbers the operands, and returns the first of those with the fewest records.
  QueryVectorBaseT* LoadPhraseArray();
  bool CheckThatPhraseMayExist() const;
  bool AlignPhrase(QueryVectorBaseT& anchor);

  enum class Nearness { kInside, kOutside, kExhausted };
  Nearness NearEnough(uint32_t window, RecWrdT& end);
  // Writes the near hits of the record that the lists have reached, and leaves them after it. False
  // when a list has run out.
  bool OutputNearHits(UncompressedQueryVectorT& out, uint32_t window);
  QueryVectorBaseT* GetSmallest() const;
  QueryVectorBaseT* GetHighestVector() const;

  const ZephrelRecordDeleterT* deleted_;  // Null when nothing is deleted.
  uint32_t recordBase_;
};

// Orders lists by their record counts, a missing one first: -1, 0 or 1.
int PhraseSortCompare1(const QueryVectorBaseT* a, const QueryVectorBaseT* b);

}  // namespace zephrel
