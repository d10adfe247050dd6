#include "engine/build/runs/run_tournament.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace zephrel {

void RunTournament::HeapInsertInitialKey(RunT& run) {
  nodes_.push_back({.run = &run, .mergeCount = 1, .merged = run.Counts()});
}

void RunTournament::HeapStart() {
  const auto leaves = static_cast<uint32_t>(std::bit_ceil(nodes_.size()));
  nodes_.resize(leaves);
  nodes_.insert(nodes_.begin(), leaves, Winner());
  for (uint32_t leaf = leaves; leaf < nodes_.size(); ++leaf) nodes_[leaf].leaf = leaf;
  for (uint32_t node = leaves - 1; node >= kRoot; --node) Play(node);
}

void RunTournament::HeapReInsertKey() {
  Winner& leaf = nodes_[GetSmallestRun().leaf];
  leaf.merged = leaf.run->Counts();
  ReplayFrom(leaf.leaf);
}

void RunTournament::HeapDeleteLastKey() {
  Winner& leaf = nodes_[GetSmallestRun().leaf];
  leaf.run = nullptr;
  ReplayFrom(leaf.leaf);
}

void RunTournament::ReplayFrom(uint32_t leaf) {
  for (uint32_t node = leaf / 2; node >= kRoot; node /= 2) Play(node);
}

inline void RunTournament::Play(uint32_t node) {
  const Winner& left = nodes_[2 * node];
  const Winner& right = nodes_[2 * node + 1];
  const int order = !right.run ? -1 : !left.run ? 1 : left.run->Key().Compare(right.run->Key());
  Winner& winner = nodes_[node] = order <= 0 ? left : right;
  if (order != 0) return;
  const uint32_t room = std::numeric_limits<uint32_t>::max() - left.merged.occurrences;
  winner.mergeCount += right.mergeCount;
  winner.merged.occurrences += std::min(right.merged.occurrences, room);
  winner.merged.entryBytes += right.merged.entryBytes;
  winner.merged.entries += right.merged.entries;
}

}  // namespace zephrel
