/*
 * Merges the partitions' word lists without keeping any merge state: each step searches every
 * partition that has word lists afresh, starting from the cursor's text, and takes the nearest
 * word offered. Other users may therefore move the partitions between two steps.
 */
#include "engine/core/manager/dictionary_walk.h"

#include "engine/core/btree/key_compare.h"

namespace zephrel {

bool DictionaryWalk::FindKey(std::string_view word) {
  if (Move(word, Direction::kAtOrAfter)) return true;
  cursor_ = {};
  return false;
}

DictionaryWord DictionaryWalk::CurrentKey() const {
  return {KeyText(cursor_.key), cursor_.records, cursor_.hits};
}

// The cursor is written only after all partitions have answered, so a move that finds nothing
// leaves it as it was; FindKey empties it itself. Going forward, offers of "bear" with 2 records
// and 5 hits, "bear" with 1 and 3, and "cat" give "bear" with 3 records and 8 hits.
bool DictionaryWalk::Move(std::string_view from, Direction direction) {
  const std::string key = AddWordTypePrefix(from);
  std::optional<DictionaryWord> nearest;
  for (const auto& partition : partitions_) {
    const std::optional<DictionaryWord> offer = Offer(*partition, key, direction);
    if (!offer) continue;
    if (nearest && offer->text == nearest->text) {
      nearest->records += offer->records;
      nearest->hits += offer->hits;
    } else if (!nearest || (offer->text > nearest->text) == (direction == Direction::kBefore)) {
      nearest = offer;
    }
  }
  if (!nearest) return false;
  StoreKey(nearest->text, cursor_.key);
  cursor_.records = nearest->records;
  cursor_.hits = nearest->hits;
  return true;
}

std::optional<DictionaryWord> DictionaryWalk::Offer(PartitionReaderT& partition,
                                                    std::string_view key, Direction direction) {
  if (!partition.Header().hasWordLists) return std::nullopt;
  const auto isOnTheWay = [&] {
    const int order = partition.Key().compare(key);
    if (direction == Direction::kBefore) return order < 0;
    return direction == Direction::kAfter ? order > 0 : order >= 0;
  };
  // The search may stop on the key itself or on the wrong side of it, in which case a single step
  // in the wanted direction follows.
  partition.FindKey(key);
  if (isOnTheWay()) return partition.OnWord() ? partition.CurrentKey() : std::nullopt;

  const std::optional<DictionaryWord> word =
      direction == Direction::kBefore ? partition.PreviousKey() : partition.NextKey();
  // Keys that are out of order could lead a walk round in circles.
  Require(!word || isOnTheWay(), kIxGeneralError);
  return word;
}

ResultPtr DictionaryWalk::GetCurrentQueryVector() const {
  const std::string key = AddWordTypePrefix(CurrentKey().text);
  auto result = std::make_unique<UncompressedQueryVectorT>();
  for (const auto& partition : partitions_) {
    // Partitions without exactly this word are skipped, as FindKey also answers false when it
    // stops at a neighbour.
    if (!partition->Header().hasWordLists || !partition->FindKey(key)) continue;
    result->Append(partition->GetCurrentQueryVector().get(), partition->RecordBase());
  }
  result->Rewind();
  return result;
}

}  // namespace zephrel
