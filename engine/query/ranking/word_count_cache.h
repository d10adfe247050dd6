#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zephrel {

// The counts of each term of a ranked query over the whole index. The terms' text must outlive it.
class WordCountCacheT {
 public:
  struct Counts {
    uint32_t records = 0;
    uint32_t hits = 0;
  };

  static uint32_t HashWord(std::string_view word) {
    uint32_t hash = 0;
    for (const char byte : word) hash = hash * 4 + static_cast<uint8_t>(byte) - 1;
    return hash == 0 ? 1 : hash;
  }

  // Empties the cache and makes room for `size` terms. It grows if there are more.
  void SetCacheSize(size_t size) {
    Reset();
    positions_.reserve(size);
  }

  void Reset() {
    positions_.clear();
    counts_.clear();
  }

  // Adds to the word's counts, and returns the position of its entry.
  size_t AddWordCount(std::string_view word, Counts counts) {
    const size_t position = positions_.try_emplace(word, counts_.size()).first->second;
    if (position == counts_.size()) counts_.emplace_back();
    counts_[position].records += counts.records;
    counts_[position].hits += counts.hits;
    return position;
  }

  // Zeros for a word, or a position, that has no entry.
  Counts GetWordCount(std::string_view word) const {
    const auto entry = positions_.find(word);
    return entry == positions_.end() ? Counts() : counts_[entry->second];
  }
  Counts GetWordCount(size_t position) const {
    return position < counts_.size() ? counts_[position] : Counts();
  }

 private:
  struct Hash {
    size_t operator()(std::string_view word) const { return HashWord(word); }
  };

  std::unordered_map<std::string_view, size_t, Hash> positions_;
  std::vector<Counts> counts_;
};

}  // namespace zephrel
