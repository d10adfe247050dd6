/*
 * Finds the operand with the first hit by a tournament: HeapStart sizes the tree from the operands
 * loaded so far, Play recurses to the leaves, and the losers it leaves in losers_ serve later
 * replays and CountOperandsThrough.
 */
#include "engine/query/operators/selection_tree.h"

#include <algorithm>

namespace zephrel {

void SelectionTree::InitHeap() {
  operands_.clear();
  winner_ = {};
}

bool SelectionTree::HeapInsertInitialKey(QueryVectorBaseT* vector) {
  operands_.push_back(vector);
  return operands_.size() != kBatchSize;
}

void SelectionTree::HeapStart() {
  losers_.resize(operands_.size());
  winner_ = operands_.empty() ? Player() : Play(1);
}

SelectionTree::Player SelectionTree::Play(size_t node) {
  if (node >= operands_.size()) {
    // With 3 operands nodes 3 to 5 are leaves, so node 4 is operand 1.
    const size_t operand = node - operands_.size();
    const QueryVectorBaseT* vector = operands_[operand];
    return {HasHits(vector) ? vector->Place().Order() : kOut, operand};
  }
  Player winner = Play(2 * node);
  losers_[node] = Play(2 * node + 1);
  Match(winner, losers_[node]);
  return winner;
}

size_t SelectionTree::CountOperandsThrough(RecWrdT end) const {
  const auto isThrough = [&](const Player& player) {
    return player.order != kOut && player.order <= end.Order();
  };
  // This also keeps begin() + 1 from an empty losers_, since winner_ is then out.
  if (!isThrough(winner_)) return 0;
  // Everyone but the winner has lost exactly one match.
  return 1 + static_cast<size_t>(std::count_if(losers_.begin() + 1, losers_.end(), isThrough));
}

void SelectionTree::HeapDeleteAllVectors() {
  for (QueryVectorBaseT* operand : operands_) {
    const VectorPtr owned{operand};
  }
  InitHeap();
}

}  // namespace zephrel
