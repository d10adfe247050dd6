/*
 * Keeps a tree of games, where a node holds the smaller key of its two children and the summed
 * counts of the runs that share it. HeapStart plays all the games, and Replay only those between
 * one run's leaf and the root. MergedCounts must be read before the winner is replayed, since its
 * share then leaves the sum.
 */
#include "engine/build/runs/run_tournament.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace zephrel {
namespace {

// The value or 0. Which run wins a game cannot be foreseen, so a game must not branch on it.
template <typename T>
T If(bool condition, T value) {
  return value & -static_cast<T>(condition);
}

}  // namespace

void RunTournament::HeapStart() {
  // Five runs get 8 leaves, nodes 8 to 15, of which 13 to 15 stay empty and lose.
  const size_t leaves = std::bit_ceil(runs_.size());
  nodes_.assign(2 * leaves, Node());
  // A merge group has far fewer runs than a leaf's number can name.
  for (size_t run = 0; run < runs_.size(); ++run) {
    nodes_[leaves + run] = LeafOf(static_cast<uint16_t>(run));
  }
  for (size_t node = leaves - 1; node >= kRoot; --node) {
    nodes_[node] = Play(nodes_[2 * node], nodes_[2 * node + 1]);
  }
}

WordRecT RunTournament::MergedCounts() const {
  const WordRecT& first = GetSmallestRun()->Counts();
  const auto occurrences = static_cast<uint32_t>(
      std::min<uint64_t>(Root().occurrences, std::numeric_limits<uint32_t>::max()));
  // Entries have one size in all runs: 24 bytes for the first run's 3 entries and 5 entries in all
  // give 40 bytes.
  return {occurrences, first.entryBytes / first.entries * Root().entries, Root().entries};
}

RunTournament::Node RunTournament::LeafOf(uint16_t run) const {
  const WordRecT& counts = runs_[run]->Counts();
  return {runs_[run]->Key().GetHead(), counts.occurrences, counts.entries, 1, run};
}

[[gnu::always_inline]] inline RunTournament::Node RunTournament::Play(const Node& a,
                                                                      const Node& b) const {
  bool aLeads = a.head <= b.head;
  bool bLeads = b.head <= a.head;
  // When long keys have equal heads, their tails decide. An empty node's head ends in 255, not 16,
  // so no run is looked up for it.
  if (aLeads & bLeads & SortKey::HasTail(a.head)) {
    const int order = runs_[a.run]->Key().Tail().compare(runs_[b.run]->Key().Tail());
    aLeads = order <= 0;
    bLeads = order >= 0;
  }
  const bool aWins = aLeads & (!bLeads | (a.run < b.run));
  return {.head = a.head ^ If(bLeads, a.head ^ b.head),
          .occurrences = If(aLeads, a.occurrences) + If(bLeads, b.occurrences),
          .entries = If(aLeads, a.entries) + If(bLeads, b.entries),
          .mergeCount = static_cast<uint16_t>(If(aLeads, a.mergeCount) + If(bLeads, b.mergeCount)),
          .run = static_cast<uint16_t>(If(aWins, a.run) | If(!aWins, b.run))};
}

void RunTournament::Replay(uint16_t run, Node winner) {
  // With 8 leaves, run 3 climbs from node 11 and meets nodes 10, 4 and 3.
  for (size_t node = nodes_.size() / 2 + run; node > kRoot; node /= 2) {
    nodes_[node] = winner;
    winner = Play(winner, nodes_[node ^ 1]);
  }
  nodes_[kRoot] = winner;
}

}  // namespace zephrel
