#include "engine/build/compressor/word_list_coder.h"

#include <array>
#include <bit>

#include "engine/core/format/posting_list.h"

namespace zephrel {
namespace {

using Hits = std::span<const WeightedWordOutT>;

constexpr uint32_t kSegmentBlocks = kWordSegmentHits / kWordBlockHits;
constexpr uint32_t kSubGroups = SkipGroupBlocks(1);

// The code of a block, which waits in memory until the skip entries before it are known.
class BlockCode {
 public:
  // Codes up to kWordBlockHits - 1 hits.
  void CompressWordSegment(Hits hits);

  uint32_t MeasureWordSegment() const { return length_; }
  void WriteTo(BioWriter& stream) const;

 private:
  static constexpr uint32_t kLongestHit = 2 * DeltaLength(~0u) + GammaLength(kWordBlockHits);

  uint32_t length_;
  std::array<uint8_t, kWordBlockHits * kLongestHit / 8 + sizeof(uint64_t)> bytes_;
};

// Bit i is set when hit i is the first of its record, or is the end.
uint32_t GroupStarts(Hits hits) {
  uint32_t starts = 1 | 1 << hits.size();
  for (size_t i = 1; i < hits.size(); ++i) starts |= (hits[i].record != hits[i - 1].record) << i;
  return starts;
}

// Where a record's group starts cannot be foreseen, so every hit takes the same steps, and masks
// turn those of a start into nothing for the others.
void BlockCode::CompressWordSegment(Hits hits) {
  uint8_t* next = bytes_.data();
  uint64_t bits = 0;
  uint32_t count = 0;
  const auto put = [&](uint32_t length, uint64_t code) {
    bits = bits << length | code;
    count += length;
    StoreBigEndian(next, bits << (-count % 64));
    next += count / 8;
    count %= 8;
  };

  const bool oneRecord = hits.front().record == hits.back().record;
  const uint32_t sizeMask = oneRecord ? 0 : ~0u;
  put(1, oneRecord);
  uint32_t starts = GroupStarts(hits);
  WeightedWordOutT last = {0, 0};
  for (const WeightedWordOutT hit : hits) {
    const uint32_t startMask = -(starts & 1);
    starts >>= 1;
    const uint32_t size = (std::countr_zero(starts) + 1) & sizeMask & startMask;
    const uint32_t sizeLength = GammaLength(size) & sizeMask;
    const uint32_t recordGap = hit.record - last.record;
    const uint32_t positionGap = hit.position - (last.position & ~startMask);
    put((DeltaLength(recordGap) + sizeLength) & startMask,
        DeltaCode(recordGap) << sizeLength | size);
    put(DeltaLength(positionGap), DeltaCode(positionGap));
    last = hit;
  }
  length_ = static_cast<uint32_t>(next - bytes_.data()) * 8 + count;
}

void BlockCode::WriteTo(BioWriter& stream) const {
  constexpr uint32_t kPiece = 32;
  const uint8_t* next = bytes_.data();
  uint32_t left = length_;
  for (; left > kPiece; left -= kPiece, next += sizeof(uint32_t)) {
    stream.BIO_PutBits(kPiece, LoadBigEndian<uint32_t>(next));
  }
  stream.BIO_PutBits(left, LoadBigEndian<uint32_t>(next) >> (kPiece - left));
}

struct SkipGroup {
  WeightedWordOutT lastHit;
  uint32_t distance;   // From the end of the skip entries of its first block to its own end.
  uint32_t entryBits;  // Of those entries, up to its own level.
};

// The full blocks of a segment, and the complete groups of each level.
struct WordSkipCompressionTableT {
  std::array<BlockCode, kSegmentBlocks> blocks;
  std::array<std::array<SkipGroup, kSegmentBlocks>, kSkipLevels> groups;
};

SkipGroup MakeSkipGroup(WeightedWordOutT lastHit, uint32_t distance, uint32_t lowerEntryBits) {
  return {lastHit, distance,
          lowerEntryBits + DeltaLength(lastHit.record + 1) + DeltaLength(lastHit.position) +
              DeltaLength(distance)};
}

void CalculateSkipInformation(WordSkipCompressionTableT& table, Hits hits) {
  for (uint32_t block = 0; block < hits.size() / kWordBlockHits; ++block) {
    // A block's last hit is in its skip entry and not in its code.
    const Hits all = hits.subspan(block * kWordBlockHits, kWordBlockHits);
    table.blocks[block].CompressWordSegment(all.first(kWordBlockHits - 1));
    table.groups[0][block] = MakeSkipGroup(all.back(), table.blocks[block].MeasureWordSegment(), 0);
  }
  for (uint32_t level = 1; level < kSkipLevels; ++level) {
    for (uint32_t group = 0; group < hits.size() / SkipGroupHits(level); ++group) {
      const auto parts = std::span(table.groups[level - 1]).subspan(group * kSubGroups, kSubGroups);
      uint32_t bits = 0;
      for (const SkipGroup& part : parts) bits += part.entryBits + part.distance;
      const uint32_t leading = parts.front().entryBits;
      table.groups[level][group] = MakeSkipGroup(parts.back().lastHit, bits - leading, leading);
    }
  }
}

void PutSkipEntries(BioWriter& stream, const WordSkipCompressionTableT& table, uint32_t block,
                    uint32_t blockCount) {
  for (uint32_t level = kSkipLevels; level-- > 0;) {
    const uint32_t size = SkipGroupBlocks(level);
    if (block % size != 0) continue;
    if (block + size > blockCount) {
      stream.BIO_PutBit(true);  // No complete group starts here.
      continue;
    }
    const SkipGroup& group = table.groups[level][block / size];
    stream.BIO_PutDelta(group.lastHit.record + 1);
    stream.BIO_PutDelta(group.lastHit.position);
    stream.BIO_PutDelta(group.distance);
  }
}

void PutFullBlocks(BioWriter& stream, Hits hits, uint32_t blockCount) {
  WordSkipCompressionTableT table;
  CalculateSkipInformation(table, hits);
  for (uint32_t block = 0; block < blockCount; ++block) {
    PutSkipEntries(stream, table, block, blockCount);
    table.blocks[block].WriteTo(stream);
  }
}

}  // namespace

void CompressWordIndexSegment(BioWriter& stream, Hits hits) {
  const auto blockCount = static_cast<uint32_t>(hits.size() / kWordBlockHits);
  if (blockCount > 0) PutFullBlocks(stream, hits, blockCount);
  const Hits trailing = hits.subspan(blockCount * kWordBlockHits);
  if (trailing.empty()) return;
  BlockCode code;
  code.CompressWordSegment(trailing);
  code.WriteTo(stream);
}

}  // namespace zephrel
