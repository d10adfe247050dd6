/*
 * Answers queries and record look-ups across the partitions, each of which numbers its own records
 * from 1. A partition's RecordBase is added to turn its numbers into those of the index, and
 * subtracted on the way back. Deleted records are known by index-wide numbers, so hits are tested
 * after the base is added. Searches without a hit answer with a null result, or with 0 for a
 * record ID.
 */
#include "engine/core/manager/retrieval.h"

#include <algorithm>

#include "engine/build/statistics/stats_database.h"
#include "engine/query/language/hex.h"
#include "engine/query/ranking/ranked_manager.h"

namespace zephrel {
namespace {

// Each byte of an ID takes two hex digits, so an ID of 4 bytes has 8 digits after the prefix.
constexpr size_t kMaxIdTextLength = kHexPrefix.size() + 2 * kIxMaxIndexedRecordIdLength;

void RequireStored(RecordItemLayout layout) {
  Require(layout.kind != RecordItemLayout::Kind::kNone, kIxNoRecordData);
}

}  // namespace

ResultPtr Retrieval::ProcessQuery(std::string_view text) const {
  ResultPtr result;
  for (const auto& partition : partitions_) {
    VectorPtr hits = partition->ProcessQuery(text, &deleted_);
    if (!HasHits(hits.get())) continue;
    // Nothing gathered earlier is lost here, since partitions before one with base 0 hold no
    // records.
    if (partition->RecordBase() == 0 && hits->GetKind() == QueryVectorBaseT::Kind::kUncompressed) {
      // It is numbered as the index is and has no deleted records, so it needs no copying.
      result.reset(static_cast<UncompressedQueryVectorT*>(hits.release()));
      continue;
    }
    if (!result) result = std::make_unique<UncompressedQueryVectorT>();
    AppendLiveHits(*result, *hits, partition->RecordBase());
  }
  // Every hit of a partition may have been in deleted records.
  if (!HasHits(result.get())) return nullptr;
  result->Rewind();
  return result;
}

void Retrieval::AppendLiveHits(UncompressedQueryVectorT& result, QueryVectorBaseT& hits,
                               uint32_t base) const {
  // The first hit is read before NextHit is called, so the vector must not be empty, which
  // ProcessQuery has checked. Record 5 of a partition with base 100 is tested and stored as 105.
  do {
    HitRecT hit = hits.Hit();
    hit.record += base;
    if (!deleted_.IsRecordDeleted(hit.record)) result.AddInstance(hit);
  } while (hits.NextHit());
}

ResultPtr Retrieval::ProcessRankedQuery(const char* rankedText, const char* booleanText,
                                        uint32_t limit, bool normalize) const {
  ResultPtr restriction = booleanText == nullptr ? nullptr : ProcessQuery(booleanText);
  // The ranker also gets a null restriction when there is no boolean text. A boolean query without
  // hits must therefore end here, or the ranking would run unrestricted.
  if (rankedText == nullptr || (booleanText != nullptr && !HasHits(restriction.get()))) {
    return restriction;
  }
  RankedManagerT ranker(partitions_, deleted_, rankedText, restriction.get(), options_.Relevance(),
                        limit);
  ranker.SetNormalize(normalize);
  ResultPtr ranked = ranker.ParseQuery();
  // A caller tells that nothing was found by the null result alone.
  return HasHits(ranked.get()) ? std::move(ranked) : nullptr;
}

uint32_t Retrieval::PartitionOf(uint32_t record) const {
  const auto& last = partitions_.back();
  Require(record != 0 && record - 1 < last->RecordBase() + last->RecordCount(), kIxBadParameter);
  // Finds the first partition whose last record is not before the one sought. With bases 0, 100
  // and 250, record 250 is in partition 1. Record 251 passes both tests and falls to the last
  // partition, which the search leaves out because the check above has already bounded the number.
  const auto holder =
      std::partition_point(partitions_.begin(), partitions_.end() - 1, [&](const auto& partition) {
        return partition->RecordBase() + partition->RecordCount() < record;
      });
  return static_cast<uint32_t>(holder - partitions_.begin());
}

uint32_t Retrieval::GetRecordInfo(std::span<uint8_t> buffer, uint32_t record,
                                  ZephrelDataCursorT& cursor) const {
  RequireStored(options_.RecordDataLayout());
  // The cursor remembers the partition, so GetMoreRecordInfo can go on without searching for it
  // again.
  cursor = {.partition = PartitionOf(record), .record = record};
  PartitionReaderT& partition = *partitions_[cursor.partition];
  return partition.ReadRecordInfo(buffer, record - partition.RecordBase(), cursor);
}

uint32_t Retrieval::GetMoreRecordInfo(std::span<uint8_t> buffer, ZephrelDataCursorT& cursor) const {
  RequireStored(options_.RecordDataLayout());
  Require(cursor.partition < partitions_.size(), kIxPartitionNotFound);
  return partitions_[cursor.partition]->ReadMoreRecordInfo(buffer, cursor);
}

uint32_t Retrieval::GetRecordID(std::span<uint8_t> buffer, uint32_t record) const {
  RequireStored(options_.RecordIdLayout());
  PartitionReaderT& partition = *partitions_[PartitionOf(record)];
  return partition.ReadRecordID(buffer, record - partition.RecordBase());
}

uint32_t Retrieval::FindRecordID(std::string_view idText) const {
  // Drops whatever stands before the first "0", so "id 01" becomes "01". A text without a "0"
  // becomes empty and fails below with kIxTermNotHex.
  idText.remove_prefix(std::min(idText.size(), idText.find('0')));
  Require(idText.size() <= kMaxIdTextLength, kIxBadKeyLength);
  Require(idText.size() >= kHexPrefix.size(), kIxTermNotHex);
  const std::string hexKey =
      BinaryWordToHexWord({&kRecordIdKeyType, 1}).append(idText.substr(kHexPrefix.size()));

  // Goes from the last partition to the first and takes the last hit in it, so among several
  // records with the same ID the highest number wins.
  for (auto partition = partitions_.rbegin(); partition != partitions_.rend(); ++partition) {
    const VectorPtr records = (*partition)->FindRecordID(hexKey, &deleted_);
    if (!HasHits(records.get())) continue;
    // The empty loop runs to the last hit, and relies on the vector still standing there when
    // NextHit answers false.
    while (records->NextHit()) {
    }
    return (*partition)->RecordBase() + records->Record();
  }
  return 0;
}

void Retrieval::OutputStatsFile(const std::string& path) const {
  DictionaryCursorT cursor = {};
  DictionaryWalk walk = Walk(cursor);
  bool onWord = walk.FindKey("");
  StatsDatabaseT statistics;
  statistics.Create(path);
  statistics.StartAdditions();
  // The walk already stands on a word when the loop starts, so that word is added before NextKey
  // moves on. Without any words, the additions are still started and ended.
  for (; onWord; onWord = walk.NextKey()) {
    const DictionaryWord word = walk.CurrentKey();
    statistics.AddKey(word.text, {word.records, word.hits});
  }
  statistics.EndAdditions();
}

}  // namespace zephrel
