#include "engine/query/vectors/index_decompressor.h"

namespace zephrel {

bool IndexDecompressorT::NextWordHit(TermInstanceT& hit, RecWrdT target) {
  if (target.record == 0) return NextWordHit(hit);
  if (words_.next == words_.size && decoded_ == entries_) return false;

  // A target inside the block at hand is sought from the hit delivered last. Otherwise the block
  // is dropped, and skip entries pass what they can on the way to the target's block.
  if (words_.size != 0 && words_.passed >= target) {
    --words_.next;
  } else {
    words_.next = words_.size = 0;
  }
  while (words_.size == 0 || words_.passed < target) {
    if (SkipGroupBefore(target)) continue;
    words_.next = words_.size = 0;
    if (decoded_ == entries_) return false;
    if (InFullBlock()) ReadSegmentHeaders();
    if (!SkipGroupBefore(target)) DecodeBlock();
  }
  while (words_.block[words_.next].Place() < target) ++words_.next;
  return NextWordHit(hit);
}

// Passes the largest group under way whose last hit is before the target, if there is one.
bool IndexDecompressorT::SkipGroupBefore(RecWrdT target) {
  for (uint32_t level = kSkipLevels; level-- > 0;) {
    const SkipEntry& skip = words_.skips[level];
    if (skip.endHit <= decoded_ || skip.lastHit >= target) continue;
    const uint64_t here = reader_.BitPosition();
    RequireSound(skip.lastHit > words_.passed && skip.endBit >= here);
    reader_.BIO_SkipBits(skip.endBit - here);
    decoded_ = skip.endHit;
    words_.passed = skip.lastHit;
    return true;
  }
  return false;
}

void IndexDecompressorT::ReadSegmentHeaders() {
  uint32_t levels = 1;
  while (levels < kSkipLevels && decoded_ % SkipGroupHits(levels) == 0) ++levels;

  for (uint32_t level = levels; level-- > 0;) {
    SkipEntry& skip = words_.skips[level];
    const uint32_t record = reader_.BIO_GetDelta() - 1;
    if (record == 0) {
      RequireSound(level != 0);
      skip = {};
      continue;
    }
    RequireSound(SkipGroupHits(level) <= entries_ - decoded_);
    skip.lastHit = {record, reader_.BIO_GetDelta()};
    skip.endHit = decoded_ + SkipGroupHits(level);
    skip.endBit = reader_.BIO_GetDelta();
  }
  // The distances count from the end of all the entries.
  const uint64_t here = reader_.BitPosition();
  for (uint32_t level = 0; level < levels; ++level) words_.skips[level].endBit += here;
}

bool IndexDecompressorT::DecodeNextBlock() {
  if (decoded_ == entries_) return false;
  if (InFullBlock()) ReadSegmentHeaders();
  DecodeBlock();
  return true;
}

void IndexDecompressorT::DecodeBlock() {
  auto& block = words_.block;
  const uint32_t size = InFullBlock() ? kWordBlockHits : entries_ - decoded_;
  if (size == kWordBlockHits) {
    DecodeBlockCode(size - 1);
    const RecWrdT last = words_.skips[0].lastHit;
    RequireSound(block[size - 2].Place() < last && last.position <= kMaxPosition);
    block.back() = {last.record, last.position};
  } else {
    DecodeBlockCode(size);
  }
  RequireSound(words_.passed < block.front().Place() &&
               block[size - 1].record <= source_.lastRecord);
  words_.passed = block[size - 1].Place();
  words_.size = size;
  words_.next = 0;
  decoded_ += size;
}

// No code is 0 unless the reader has failed, so the hits ascend if the sums stay in range.
void IndexDecompressorT::DecodeBlockCode(uint32_t hits) {
  const bool oneRecord = reader_.BIO_GetBit();
  uint64_t record = 0;
  for (uint32_t i = 0; i < hits;) {
    record += reader_.BIO_GetDelta();
    const uint32_t groupHits = oneRecord ? hits : reader_.BIO_GetGamma();
    RequireSound(groupHits <= hits - i);
    uint64_t position = 0;
    for (const uint32_t end = i + groupHits; i < end; ++i) {
      position += reader_.BIO_GetDelta();
      words_.block[i].record = static_cast<uint32_t>(record);
      words_.block[i].position = static_cast<uint32_t>(position);
    }
    RequireSound(position <= kMaxPosition && record <= source_.lastRecord);
  }
}

}  // namespace zephrel
