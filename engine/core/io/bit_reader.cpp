/*
 * Feeds a bit buffer from bytes in memory or from a file read block by block. `endOffset_` is the
 * source offset that matches `end_`, and seeking and loading both depend on the two moving
 * together.
 */
#include "engine/core/io/bit_reader.h"

#include <algorithm>

namespace zephrel {

void BioReader::BIO_Attach(ByteView bytes) {
  Attach({}, nullptr);
  begin_ = next_ = bytes.data();
  end_ = begin_ + bytes.size();
  endOffset_ = limit_ = static_cast<uint32_t>(bytes.size());
}

void BioReader::BIO_Attach(std::span<uint8_t> buffer, FileClassT& file, uint32_t start,
                           uint32_t end) {
  Attach(buffer, &file);
  // The buffer starts out empty, so the first refill loads a block from `start`.
  begin_ = next_ = end_ = buffer.data();
  endOffset_ = start;
  limit_ = end;
}

void BioReader::SeekToBit(uint64_t position) {
  const uint64_t offset = position / 8;
  if (failed_ || offset > limit_) {
    Fail();
    return;
  }
  // With 40 bytes held and `endOffset_` at 100, offsets 60 to 100 need no new read.
  if (offset <= endOffset_ && endOffset_ - offset <= static_cast<size_t>(end_ - begin_)) {
    next_ = end_ - (endOffset_ - offset);
  } else {
    next_ = end_ = begin_;
    endOffset_ = static_cast<uint32_t>(offset);
  }
  bits_ = 0;
  bitCount_ = 0;
  // Drops the bits before the position: for bit 19 it starts at byte 2 and skips 3.
  BIO_GetBits(position % 8);
}

void BioReader::RefillByBytes() {
  while (bitCount_ < kRefilledBits && (next_ != end_ || LoadNextBlock())) {
    // Each byte goes in just below the bits already held.
    bits_ |= uint64_t{*next_++} << (kRefilledBits - bitCount_);
    bitCount_ += 8;
  }
}

// A block that cannot be had is no failure yet: the codes still to be read may end before it.
bool BioReader::LoadNextBlock() {
  if (!file_ || failed_ || endOffset_ >= limit_) return false;
  const auto block = buffer_.first(std::min<size_t>(buffer_.size(), limit_ - endOffset_));
  const uint32_t count = file_->ReadAt(endOffset_, block).value_or(0);
  next_ = begin_;
  end_ = begin_ + count;
  endOffset_ += count;
  return count != 0;
}

// Empties the reader and answers 0, so a caller can return the result directly.
uint32_t BioReader::Fail() {
  failed_ = true;
  next_ = end_;
  bits_ = 0;
  bitCount_ = 0;
  return 0;
}

}  // namespace zephrel
