#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/query/language/term_source.h"

namespace zephrel {

// The operators that a TokenQueue applies.
enum class QueueOperator : char {
  kNot = '!',
  kXor = '^',
  kPhrase = '"',
  kAnd = '&',
  kRange = '-',
  kCopy = 'C',
  kMember = 'M',
  kRank = 'r',
  kWithin = 'w',
  kOr = '|',
};

// Operands that wait for an operator. Each is a vector, or else a hex term yet to be looked up.
class PendingTokens {
 public:
  static constexpr size_t kCapacity = 2048;

  // The vector, which may be null, stays the caller's. False when the list is now full, or holds
  // all the operands that `op` takes.
  bool AddToken(QueryVectorBaseT* vector, std::string_view text, QueueOperator op);
  void ResetTokenList() { tokens_.clear(); }

 protected:
  struct Pending {
    QueryVectorBaseT* vector;
    std::string text;
  };

  std::vector<Pending> tokens_;
};

// Evaluates over one partition an operator at a time, for a caller that has parsed the query
// itself.
class TokenQueue : public PendingTokens {
 public:
  explicit TokenQueue(TermSource& terms) : terms_(terms), processor_(terms.NewProcessor()) {}

  // Applies `op` to the waiting operands. `count` is its fuzzy count or distance, and `fieldText`,
  // unless it is empty, the whole key of a field in hex. Null for an operator that it does not
  // know.
  VectorPtr FireOperator(QueueOperator op, uint32_t count, std::string_view fieldText);

  // Load an operand for the next pass. False when it completes a batch.
  bool ProcessToken(QueryVectorBaseT* vector, std::string_view text);
  bool ProcessBinaryToken(QueryVectorBaseT* vector) { return processor_.ProcessVector(vector); }
  // The field's vector lasts until the end of the pass.
  QueryVectorBaseT* ProcessFieldName(std::string_view fieldText);

  // Frees the vectors that were looked up.
  void DeleteAllAllocatedVectors() { allocated_.clear(); }
  // For a caller who has handed its vectors over: frees those that wait, or one that it names.
  void DeleteAllAddedTokens();
  static void DeleteIndexInfo(QueryVectorBaseT* vector) { VectorPtr{vector}.reset(); }

 private:
  VectorPtr Apply(QueueOperator op, uint32_t count, QueryVectorBaseT* field);

  TermSource& terms_;
  QueryProcessorT processor_;
  std::vector<VectorPtr> allocated_;
};

}  // namespace zephrel
