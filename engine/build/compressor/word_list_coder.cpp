#include "engine/build/compressor/word_list_coder.h"

#include <array>
#include <utility>

#include "engine/core/format/posting_list.h"

namespace zephrel {
namespace {

using Hits = std::span<const WeightedWordOutT>;

constexpr uint32_t kSegmentBlocks = kWordSegmentHits / kWordBlockHits;
constexpr uint32_t kSubGroups = SkipGroupBlocks(1);

// Stands in for a stream and only counts, so that a measured length cannot differ from the code.
struct BitCounter {
  void BIO_PutBit(bool) { ++bits; }
  void BIO_PutGamma(uint32_t value) { bits += GammaLength(value); }
  void BIO_PutDelta(uint32_t value) { bits += DeltaLength(value); }

  uint32_t bits = 0;
};

struct SkipGroup {
  WeightedWordOutT lastHit;
  uint32_t distance;   // From the end of the skip entries of its first block to its own end.
  uint32_t entryBits;  // Of those entries, up to its own level.
};

// The complete groups of each level, in order.
using WordSkipCompressionTableT = std::array<std::array<SkipGroup, kSegmentBlocks>, kSkipLevels>;

template <typename Stream>
void CompressWordSegment(Stream& stream, Hits hits) {
  const bool oneRecord = hits.front().record == hits.back().record;
  stream.BIO_PutBit(oneRecord);
  uint32_t record = 0;
  for (size_t first = 0, end = 0; first < hits.size(); first = end) {
    stream.BIO_PutDelta(hits[first].record - std::exchange(record, hits[first].record));
    while (end < hits.size() && hits[end].record == record) ++end;
    if (!oneRecord) stream.BIO_PutGamma(static_cast<uint32_t>(end - first));
    uint32_t position = 0;
    for (const WeightedWordOutT& hit : hits.subspan(first, end - first)) {
      stream.BIO_PutDelta(hit.position - std::exchange(position, hit.position));
    }
  }
}

uint32_t MeasureWordSegment(Hits hits) {
  BitCounter counter;
  CompressWordSegment(counter, hits);
  return counter.bits;
}

template <typename Stream>
void PutSkipEntry(Stream& stream, const SkipGroup& group) {
  stream.BIO_PutDelta(group.lastHit.record + 1);
  stream.BIO_PutDelta(group.lastHit.position);
  stream.BIO_PutDelta(group.distance);
}

SkipGroup MakeSkipGroup(WeightedWordOutT lastHit, uint32_t distance, uint32_t lowerEntryBits) {
  BitCounter counter = {lowerEntryBits};
  PutSkipEntry(counter, {lastHit, distance, 0});
  return {lastHit, distance, counter.bits};
}

// All the hits of a full block but its last, which its skip entry gives.
Hits CodedHits(Hits hits, uint32_t block) {
  return hits.subspan(block * kWordBlockHits, kWordBlockHits - 1);
}

void CalculateSkipInformation(WordSkipCompressionTableT& table, Hits hits) {
  for (uint32_t block = 0; block < hits.size() / kWordBlockHits; ++block) {
    table[0][block] = MakeSkipGroup(hits[(block + 1) * kWordBlockHits - 1],
                                    MeasureWordSegment(CodedHits(hits, block)), 0);
  }
  for (uint32_t level = 1; level < kSkipLevels; ++level) {
    for (uint32_t group = 0; group < hits.size() / SkipGroupHits(level); ++group) {
      const auto parts = std::span(table[level - 1]).subspan(group * kSubGroups, kSubGroups);
      uint32_t bits = 0;
      for (const SkipGroup& part : parts) bits += part.entryBits + part.distance;
      const uint32_t leading = parts.front().entryBits;
      table[level][group] = MakeSkipGroup(parts.back().lastHit, bits - leading, leading);
    }
  }
}

void PutSkipEntries(BioWriter& stream, const WordSkipCompressionTableT& table, uint32_t block,
                    uint32_t blockCount) {
  for (uint32_t level = kSkipLevels; level-- > 0;) {
    const uint32_t size = SkipGroupBlocks(level);
    if (block % size != 0) continue;
    if (block + size <= blockCount) {
      PutSkipEntry(stream, table[level][block / size]);
    } else {
      stream.BIO_PutBit(true);  // No complete group starts here.
    }
  }
}

}  // namespace

void CompressWordIndexSegment(BioWriter& stream, Hits hits) {
  const auto blockCount = static_cast<uint32_t>(hits.size() / kWordBlockHits);
  if (blockCount > 0) {
    WordSkipCompressionTableT table;
    CalculateSkipInformation(table, hits);
    for (uint32_t block = 0; block < blockCount; ++block) {
      PutSkipEntries(stream, table, block, blockCount);
      CompressWordSegment(stream, CodedHits(hits, block));
    }
  }
  const Hits trailing = hits.subspan(blockCount * kWordBlockHits);
  if (!trailing.empty()) CompressWordSegment(stream, trailing);
}

}  // namespace zephrel
