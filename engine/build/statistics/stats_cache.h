#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace zephrel {

struct WordCounts {
  uint32_t records = 0;
  uint32_t hits = 0;

  bool operator==(const WordCounts&) const = default;
};

// Remembers the counts of words, which it tells apart by two hashes. When a word finds no slot
// within reach, the whole cache is emptied. One without entries remembers nothing.
class StatsCache {
 public:
  explicit StatsCache(uint32_t entries = 0) : entries_(entries) {}

  uint32_t Size() const { return static_cast<uint32_t>(entries_.size()); }
  std::optional<WordCounts> Find(std::string_view key);
  void Insert(std::string_view key, WordCounts counts);

 private:
  struct Identity {
    uint32_t first = 0;
    uint32_t second = 0;

    bool operator==(const Identity&) const = default;
  };

  struct Hashes {
    Identity identity;
    uint32_t slot = 0;
  };

  struct Entry {
    Identity identity;
    WordCounts counts;

    bool IsEmpty() const { return counts.hits == 0; }
  };

  static Hashes Hash(std::string_view key);
  // The word's entry, or the empty one that it would take.
  Entry& Probe(const Hashes& hashes);

  std::vector<Entry> entries_;
};

}  // namespace zephrel
