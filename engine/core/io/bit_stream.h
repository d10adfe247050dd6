#pragma once

#include <bit>
#include <cstdint>
#include <span>

#include "engine/core/io/file.h"

// The codes of every bit stream, most significant bit first. With N = floor(log2 x), gamma(x) is N
// zeros and the N + 1 digits of x; delta(x) is gamma(N + 1) and the N low digits of x. Zero has no
// code.

namespace zephrel {

// floor(log2 value), and 0 for 0.
constexpr uint32_t BinaryLength2(uint32_t value) { return 31 - std::countl_zero(value | 1); }

constexpr uint32_t GammaLength(uint32_t value) { return 2 * BinaryLength2(value) + 1; }

constexpr uint32_t DeltaLength(uint32_t value) {
  return BinaryLength2(value) + GammaLength(BinaryLength2(value) + 1);
}

// The bits of the code; those of a gamma code are the value itself. Adding N << N turns the value's
// leading one into N + 1, which is the gamma code in front.
constexpr uint64_t DeltaCode(uint32_t value) {
  return (uint64_t{BinaryLength2(value)} << BinaryLength2(value)) + value;
}

// What BioReader and BioWriter share: a buffer of the caller's, with or without a file behind it.
// A failure is remembered, so a coder may check once after a series of codes.
class BioT {
 public:
  bool Failed() const { return failed_; }

 protected:
  void Attach(std::span<uint8_t> buffer, FileClassT* file) {
    buffer_ = buffer;
    file_ = file;
    bits_ = 0;
    bitCount_ = 0;
    failed_ = false;
  }

  std::span<uint8_t> buffer_;
  FileClassT* file_ = nullptr;
  uint64_t bits_ = 0;  // Bits on their way between the buffer and the coder.
  uint32_t bitCount_ = 0;
  bool failed_ = false;
};

}  // namespace zephrel
