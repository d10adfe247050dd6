#pragma once

#include <cstdint>
#include <vector>

#include "engine/build/runs/run_format.h"
#include "engine/build/runs/run_reader.h"

namespace zephrel {

// Finds the run with the smallest key. Of runs with equal keys the one inserted first wins, and
// carries the sum of their counts upward, so the root knows the whole of the next merged group.
class RunTournament {
 public:
  static constexpr uint32_t kMaxRuns = 512;

  void InitHeap() { runs_.clear(); }
  void HeapInsertInitialKey(RunT& run) { runs_.push_back(&run); }
  void HeapStart();

  // Null when every run is exhausted.
  RunT* GetSmallestRun() const { return MergeCount() > 0 ? runs_[Root().run] : nullptr; }

  // The number of runs that hold the smallest key, and the sum of their counts.
  uint32_t MergeCount() const { return Root().mergeCount; }
  WordRecT MergedCounts() const;

  // One of these follows when the smallest run has read its next key, or has found none.
  void HeapReInsertKey() { Replay(Root().run, LeafOf(Root().run)); }
  void HeapDeleteLastKey() { Replay(Root().run, Node()); }

 private:
  static constexpr uint32_t kRoot = 1;

  // Without a run it loses every game.
  struct Node {
    SortKey::Head head = ~SortKey::Head{0};
    uint64_t occurrences = 0;
    uint32_t entries = 0;
    uint16_t mergeCount = 0;
    uint16_t run = 0;
  };

  const Node& Root() const { return nodes_[kRoot]; }
  Node LeafOf(uint16_t run) const;
  Node Play(const Node& a, const Node& b) const;
  void Replay(uint16_t run, Node winner);

  std::vector<RunT*> runs_;
  // The children of node n are 2n and 2n + 1, and the second half holds the leaves.
  std::vector<Node> nodes_;
};

}  // namespace zephrel
