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

  struct Winner {
    RunT* run = nullptr;  // Null when every run below is exhausted.
    uint32_t leaf = 0;
    uint32_t mergeCount = 0;  // The number of runs that hold its key.
    WordRecT merged;
  };

  void InitHeap() { nodes_.clear(); }
  void HeapInsertInitialKey(RunT& run);
  void HeapStart();

  const Winner& GetSmallestRun() const { return nodes_[kRoot]; }

  // One of these follows when the smallest run has read its next key, or has found none.
  void HeapReInsertKey();
  void HeapDeleteLastKey();

 private:
  static constexpr uint32_t kRoot = 1;

  void Play(uint32_t node);
  void ReplayFrom(uint32_t leaf);

  // The children of node n are 2n and 2n + 1, and the second half holds the leaves.
  std::vector<Winner> nodes_;
};

}  // namespace zephrel
