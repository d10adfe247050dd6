#pragma once

#include <cstdint>
#include <span>

#include "engine/core/base/bytes.h"
#include "engine/core/io/bit_stream.h"

namespace zephrel {

// Writes codes into a buffer. A stream that outgrows the buffer spills: all of it then goes to the
// file's position, or it fails when there is no file. A stream that just fills it does not spill.
class BioWriter : public BioT {
 public:
  // Also starts a stream.
  void BIO_Attach(std::span<uint8_t> buffer, FileClassT* file = nullptr);

  // Ends the stream before, which is dropped unless it spilled, and starts another.
  void BIO_StartWrite();

  // Fills the last byte with zeros. False when anything in the stream failed.
  bool BIO_EndWrite();

  // Of a stream that has ended.
  uint32_t Length() const { return spilled_ + index_; }
  bool Spilled() const { return spilled_ != 0; }
  ByteView BufferedBytes() const { return buffer_.first(index_); }

  void BIO_PutBit(bool bit) { Put(1, bit); }

  // The low `count` bits of the value, at most 32.
  void BIO_PutBits(uint32_t count, uint32_t value) {
    Put(count, value & static_cast<uint32_t>((uint64_t{1} << count) - 1));
  }

  void BIO_PutGamma(uint32_t value) { PutLong(GammaLength(value), value); }

  void BIO_PutDelta(uint32_t value) { PutLong(DeltaLength(value), DeltaCode(value)); }

 private:
  static constexpr uint32_t kWordBits = 32;

  void Put(uint32_t count, uint32_t code) {
    bits_ = bits_ << count | code;
    bitCount_ += count;
    if (bitCount_ < kWordBits) return;
    if (buffer_.size() - index_ < sizeof(uint32_t)) return StoreWholeBytes();
    bitCount_ -= kWordBits;
    const uint32_t at = index_;
    index_ += sizeof(uint32_t);
    StoreBigEndian(&buffer_[at], static_cast<uint32_t>(bits_ >> bitCount_));
  }

  void PutLong(uint32_t count, uint64_t code) {
    if (count > kWordBits) [[unlikely]] {
      Put(count - kWordBits, static_cast<uint32_t>(code >> kWordBits));
      count = kWordBits;
    }
    Put(count, static_cast<uint32_t>(code));
  }

  void StoreWholeBytes();
  void Spill();

  uint32_t index_ = 0;    // Bytes in the buffer.
  uint32_t spilled_ = 0;  // Bytes of this stream in the file.
};

}  // namespace zephrel
