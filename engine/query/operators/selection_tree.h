#pragma once

#include <cstdint>
#include <vector>

#include "engine/query/vectors/query_vector.h"

namespace zephrel {

// The operands of one operation, in a tournament that finds the one whose current hit comes first.
// Among equal hits the operand that was loaded first wins. The operands stay the caller's.
class SelectionTree {
 public:
  // Callers with very many operands merge them in batches of this size, to bound their memory.
  static constexpr size_t kBatchSize = 1024;

  void InitHeap();
  // Loads an operand, which may be null. False when it completes a batch.
  bool HeapInsertInitialKey(QueryVectorBaseT* vector);
  // Plays the tournament. Operands without hits take no part.
  void HeapStart();

  // Null when no operand is left.
  QueryVectorBaseT* GetSmallestVector() const {
    return winner_.order == kOut ? nullptr : operands_[winner_.operand];
  }
  // Finds the new winner after the smallest vector has advanced.
  void HeapReInsertKey() { Replay(operands_[winner_.operand]->Place().Order()); }
  // Takes the smallest vector out of the tournament, and out of the operands that the tree holds.
  void HeapDeleteLastKey() {
    if (winner_.order != kOut) operands_[winner_.operand] = nullptr;
    Replay(kOut);
  }
  // For a caller who has handed its operands over, also while loading them: destroys those that the
  // tree still holds, with or without hits.
  void HeapDeleteAllVectors();

 protected:
  const std::vector<QueryVectorBaseT*>& Operands() const { return operands_; }
  // Null when fewer were loaded, or when it has been taken out.
  QueryVectorBaseT* Operand(size_t i) const {
    return i < operands_.size() ? operands_[i] : nullptr;
  }
  // Counts the operands in the tournament whose current hit is not after `end`.
  size_t CountOperandsThrough(RecWrdT end) const;

 private:
  static constexpr uint64_t kOut = UINT64_MAX;

  // The operand's place is copied here, so that a match touches no vector.
  struct Player {
    uint64_t order = kOut;
    uint64_t operand = 0;
  };

  // Leaves the winner in the first and the loser in the second. The outcome cannot be predicted, so
  // it decides no branch.
  static void Match(Player& winner, Player& loser) {
    const bool upset = (loser.order < winner.order) |
                       ((loser.order == winner.order) & (loser.operand < winner.operand));
    const uint64_t mask = -uint64_t{upset};
    const uint64_t orders = (winner.order ^ loser.order) & mask;
    const uint64_t operands = (winner.operand ^ loser.operand) & mask;
    winner = {winner.order ^ orders, winner.operand ^ operands};
    loser = {loser.order ^ orders, loser.operand ^ operands};
  }

  // Plays every match below the node, and returns the winner.
  Player Play(size_t node);

  void Replay(uint64_t order) {
    Player rising = {order, winner_.operand};
    for (size_t node = (operands_.size() + rising.operand) / 2; node != 0; node /= 2) {
      Match(rising, losers_[node]);
    }
    winner_ = rising;
  }

  std::vector<QueryVectorBaseT*> operands_;
  // Node n holds the loser of the match between nodes 2n and 2n + 1. The operands are the leaves.
  std::vector<Player> losers_;
  Player winner_;
};

}  // namespace zephrel
