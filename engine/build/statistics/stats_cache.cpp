/*
 * Maps words to counts in a table of fixed size. Hash yields a starting slot and an identity, and
 * Probe finds the entry that Find reads or Insert fills. The word itself is not kept, so words
 * with equal identities share an entry. A lookup can empty the table too.
 */
#include "engine/build/statistics/stats_cache.h"

#include <algorithm>

namespace zephrel {
namespace {

constexpr uint32_t kProbeLimit = 100;

}  // namespace

std::optional<WordCounts> StatsCache::Find(std::string_view key) {
  if (entries_.empty()) return std::nullopt;
  const Entry& entry = Probe(Hash(key));
  return entry.IsEmpty() ? std::nullopt : std::optional(entry.counts);
}

void StatsCache::Insert(std::string_view key, WordCounts counts) {
  if (entries_.empty()) return;
  const Hashes hashes = Hash(key);
  Entry& entry = Probe(hashes);
  // The first counts of a word stay. Counts with 0 hits leave the slot empty.
  if (entry.IsEmpty()) entry = {hashes.identity, counts};
}

// The key's length byte is hashed first.
StatsCache::Hashes StatsCache::Hash(std::string_view key) {
  uint32_t first = 0;
  uint32_t second = 0;
  uint32_t slot = 0;
  for (size_t i = 0; i <= key.size(); ++i) {
    const uint32_t byte = static_cast<uint8_t>(i == 0 ? key.size() : key[i - 1]);
    const uint32_t turn = i % 8;
    // The remainder turns a shift by 32, which is undefined, into one by 0.
    first = (first << 4) + ((first >> (32 - turn) % 32) ^ byte);
    second = second * 4 + byte - 1;
    slot = ((slot << turn) + byte) ^ (slot >> 1);
  }
  return {{first, second}, slot};
}

StatsCache::Entry& StatsCache::Probe(const Hashes& hashes) {
  uint32_t slot = hashes.slot;
  for (uint32_t probe = 0; probe < kProbeLimit; ++probe) {
    slot %= Size();
    Entry& entry = entries_[slot];
    if (entry.IsEmpty() || entry.identity == hashes.identity) return entry;
    // From slot 2 of 8, the steps 0, 1, 4 and 9 lead to slots 2, 3, 7 and 0.
    slot += probe * probe;
  }
  std::ranges::fill(entries_, Entry());
  return entries_[hashes.slot % Size()];
}

}  // namespace zephrel
