#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/query/ranking/ranked_heap.h"
#include "engine/query/ranking/term_heap.h"
#include "engine/query/ranking/word_count_cache.h"
#include "engine/query/reader/partition_reader.h"
#include "engine/query/vectors/uncompressed_vector.h"

namespace zephrel {

// Answers one ranked query. It scores the records that hold its terms, in record order, until it
// has scored `limit` of them, and keeps the best: one fewer than that at most.
class RankedManagerT {
 public:
  // Only the records of `restriction`, unless it is null, are kept; the others are still scored.
  RankedManagerT(PartitionReaders partitions, const ZephrelRecordDeleterT& deleted,
                 std::string_view text, QueryVectorBaseT* restriction, RelevanceMode mode,
                 uint32_t limit);

  // Scales the scores so that none is above 1.
  void SetNormalize(bool on) { normalize_ = on; }

  // One hit for each record, the best first, with the score as its weight.
  ResultPtr ParseQuery();

 private:
  struct Term {
    std::string_view text;
    QueryVectorBaseT::TermKind kind;
  };

  // Takes the next term off the text, if there is one.
  std::optional<Term> GetToken();
  void CountTerm(const Term& term);

  void PutTokensonHeap(PartitionReaderT& partition);
  void AddtoResults(const PartitionReaderT& partition);
  // Returns the term's weight in the record that it stands on, and moves it on to the next.
  float CalcWeight(QueryVectorBaseT& term, float recordWeight);
  void AddElement(const RankedRecList& candidate);
  // Moves the restriction up to the hit's record. False once it has run out.
  bool AddVElement(const TermInstanceT& hit);
  ResultPtr SortVector();

  PartitionReaders partitions_;
  const ZephrelRecordDeleterT& deleted_;
  std::string_view text_;
  QueryVectorBaseT* restriction_;
  RelevanceMode mode_;
  uint32_t limit_;
  bool normalize_ = false;

  std::vector<Term> terms_;
  WordCountCacheT termCounts_;
  uint32_t indexRecords_ = 0;  // Deleted ones included.
  IndexManHeapT heap_;
  RankedHeapT best_;
  uint32_t scored_ = 0;
  double sumOfSquares_ = 0;
};

}  // namespace zephrel
