/*
 * Evaluates one operator over the waiting operands in passes, as the processor takes a batch at a
 * time. A pass clears the processor, loads the result so far and the operands that fit, applies
 * the operator and frees what was looked up. A range bypasses the passes and reads the first two
 * texts. The operands stay in the list until it is reset.
 */
#include "engine/query/language/token_queue.h"

#include <utility>

#include "engine/core/base/status_error.h"
#include "engine/query/language/hex.h"
#include "engine/zephrel.h"

namespace zephrel {

using enum QueueOperator;

bool PendingTokens::AddToken(QueryVectorBaseT* vector, std::string_view text, QueueOperator op) {
  if (tokens_.size() < kCapacity) tokens_.push_back({vector, std::string(text)});
  // The 2048th operand is stored and already returns false, so that the caller can fire before the
  // next one finds no room.
  return tokens_.size() < kCapacity && !(tokens_.size() == 2 && (op == kNot || op == kXor));
}

VectorPtr TokenQueue::FireOperator(QueueOperator op, uint32_t count, std::string_view fieldText) {
  if (op == kRange) {
    Require(tokens_.size() >= 2, kIxBadQuery);
    return terms_.ProcessRange(tokens_[0].text, tokens_[1].text, kMaxRangeKeys);
  }
  VectorPtr result;
  auto next = tokens_.begin();
  do {
    processor_.InitHeap();
    // From the second pass on, the earlier result is the first operand, as in (a AND b) AND c. It
    // has to live until Apply returns, and the assignment below frees it only then.
    if (next != tokens_.begin()) ProcessBinaryToken(result.get());
    for (bool room = true; room && next != tokens_.end(); ++next) {
      room = ProcessToken(next->vector, next->text);
    }
    processor_.HeapStart();
    result = Apply(op, count, fieldText.empty() ? nullptr : ProcessFieldName(fieldText));
    DeleteAllAllocatedVectors();
  } while (next != tokens_.end() && op != kNot);
  return result;
}

bool TokenQueue::ProcessToken(QueryVectorBaseT* vector, std::string_view text) {
  if (vector == nullptr) vector = allocated_.emplace_back(terms_.TokentoVector(text)).get();
  return ProcessBinaryToken(vector);
}

QueryVectorBaseT* TokenQueue::ProcessFieldName(std::string_view fieldText) {
  return allocated_.emplace_back(terms_.KeyToVector(HexWordToBinaryWord(fieldText))).get();
}

void TokenQueue::DeleteAllAddedTokens() {
  // The entry keeps its text but loses its pointer, so a second call does not free the vector
  // again.
  for (Pending& token : tokens_) DeleteIndexInfo(std::exchange(token.vector, nullptr));
}

VectorPtr TokenQueue::Apply(QueueOperator op, uint32_t count, QueryVectorBaseT* field) {
  const bool positions = terms_.HasPositions();
  const bool inField = positions && field != nullptr;
  switch (op) {
    case kNot: return processor_.ProcessNot();
    case kPhrase: return positions ? processor_.ProcessPhrase() : processor_.ProcessAnd(count);
    case kAnd:
      return inField ? processor_.ProcessFieldAnd(field, count, false)
                     : processor_.ProcessAnd(count);
    case kCopy:
      // For a single operand, a fuzzy count of 1 requires 1 - 1 = 0 members, so its hits inside
      // the field are all kept.
      return field != nullptr ? processor_.ProcessFieldAnd(field, 1, false)
                              : processor_.ProcessCopy();
    case kMember: return processor_.ProcessFieldMember();
    case kRank: return processor_.ProcessAnd(count);
    case kWithin: return positions ? processor_.ProcessProximity(count) : processor_.ProcessAnd(0);
    case kOr:
      return inField ? processor_.ProcessFieldAnd(field, count, true) : processor_.ProcessOr();
    default: return nullptr;
  }
}

}  // namespace zephrel
