#pragma once

#include <bit>
#include <cstdint>
#include <span>

#include "engine/core/base/bytes.h"
#include "engine/core/io/bit_stream.h"

namespace zephrel {

// Reads codes from bytes in memory or from a stretch of a file. Reading past the end, a failed read
// of the file and a code whose value needs more than 32 bits all answer 0 and make the stream fail.
class BioReader : public BioT {
 public:
  // The bytes must outlive the reading.
  void BIO_Attach(ByteView bytes);

  // Reads the file's bytes from `start` up to `end` through the buffer. The file's own position is
  // not used, so any number of readers can share a file.
  void BIO_Attach(std::span<uint8_t> buffer, FileClassT& file, uint32_t start, uint32_t end);

  // The next bit, counted from the start of the file or of the bytes in memory.
  uint64_t BitPosition() const { return (uint64_t{endOffset_} - (end_ - next_)) * 8 - bitCount_; }

  // Moves in either direction; the buffer is kept when it holds the place.
  void SeekToBit(uint64_t position);
  void BIO_SeekToByte(uint32_t offset) { SeekToBit(uint64_t{offset} * 8); }
  void BIO_SkipBits(uint64_t count) {
    if (count >= bitCount_) return SeekToBit(BitPosition() + count);
    Drop(static_cast<uint32_t>(count));
  }

  bool BIO_GetBit() { return BIO_GetBits(1) != 0; }

  // At most 32 bits.
  uint32_t BIO_GetBits(uint32_t count) {
    if (bitCount_ < count) Refill();
    if (bitCount_ < count) [[unlikely]]
      return Fail();
    const auto value = static_cast<uint32_t>(bits_ >> 1 >> (63 - count));
    Drop(count);
    return value;
  }

  uint32_t BIO_GetGamma() {
    if (bitCount_ < kValueBits) Refill();
    const uint32_t zeros = std::countl_zero(bits_ | 1);
    if (zeros >= kValueBits || zeros >= bitCount_) [[unlikely]]
      return Fail();
    Drop(zeros);
    return BIO_GetBits(zeros + 1);
  }

  uint32_t BIO_GetDelta() {
    Refill();
    const uint32_t zeros = std::countl_zero(bits_ | 1);
    if (zeros > BinaryLength2(kValueBits)) [[unlikely]]
      return Fail();
    const uint32_t prefix = 2 * zeros + 1;
    const auto digits = static_cast<uint32_t>(bits_ >> (64 - prefix));
    const uint32_t length = prefix + digits - 1;
    if (digits > kValueBits || length > bitCount_) [[unlikely]]
      return Fail();
    // The last bit of the prefix stands in for the value's leading one.
    const uint64_t value = (bits_ << (prefix - 1) | kTopBit) >> (64 - digits);
    Drop(length);
    return static_cast<uint32_t>(value);
  }

 private:
  static constexpr uint32_t kValueBits = 32;
  static constexpr uint32_t kRefilledBits = 56;
  static constexpr uint64_t kTopBit = uint64_t{1} << 63;

  // Tops bits_ up, from its most significant end, to at least kRefilledBits or to the end of the
  // stream. Below those bitCount_ bits lie zeros or the stream's true next bits.
  void Refill() {
    if (end_ - next_ < static_cast<ptrdiff_t>(sizeof bits_)) [[unlikely]]
      return RefillByBytes();
    bits_ |= LoadBigEndian<uint64_t>(next_) >> bitCount_;
    next_ += (63 - bitCount_) / 8;
    bitCount_ |= kRefilledBits;
  }

  void Drop(uint32_t count) {
    bits_ <<= count;
    bitCount_ -= count;
  }

  void RefillByBytes();
  bool LoadNextBlock();
  uint32_t Fail();

  const uint8_t* begin_ = nullptr;  // The bytes at hand.
  const uint8_t* next_ = nullptr;
  const uint8_t* end_ = nullptr;
  uint32_t endOffset_ = 0;  // The offset that end_ stands for.
  uint32_t limit_ = 0;      // The offset at which the stream ends.
};

}  // namespace zephrel
