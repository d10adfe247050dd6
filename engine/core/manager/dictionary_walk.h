#pragma once

#include <string>
#include <string_view>

#include "engine/query/reader/partition_reader.h"
#include "engine/query/vectors/uncompressed_vector.h"
#include "engine/zephrel.h"

namespace zephrel {

// Walks the words of all partitions as one sorted list. The caller's cursor is the only state: it
// holds a word, without its type byte, and the word's counts summed over the partitions.
class DictionaryWalk {
 public:
  DictionaryWalk(PartitionReaders partitions, DictionaryCursorT& cursor)
      : partitions_(partitions), cursor_(cursor) {}

  // Moves to the word, or else to the next greater one. Where there is none the answer is false and
  // the cursor is emptied.
  bool FindKey(std::string_view word);
  DictionaryWord CurrentKey() const;
  // False at the end of the list, where the cursor stays.
  bool NextKey() { return Move(CurrentKey().text, Direction::kAfter); }
  bool PreviousKey() { return Move(CurrentKey().text, Direction::kBefore); }

  // The hits of the cursor's word, deleted records included.
  ResultPtr GetCurrentQueryVector() const;

 private:
  enum class Direction { kAtOrAfter, kAfter, kBefore };

  bool Move(std::string_view from, Direction direction);
  // The partition's word that is nearest to `key` in that direction.
  static std::optional<DictionaryWord> Offer(PartitionReaderT& partition, std::string_view key,
                                             Direction direction);

  PartitionReaders partitions_;
  DictionaryCursorT& cursor_;
};

}  // namespace zephrel
