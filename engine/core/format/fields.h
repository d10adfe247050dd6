#pragma once

#include <bit>
#include <cstdint>

#include "engine/core/base/bytes.h"
#include "engine/core/io/file.h"

// A header's layout is written down once, as a function that names its fields in order to either
// of these two classes. The caller provides the bytes of the whole header.

namespace zephrel {

class FieldReader {
 public:
  explicit FieldReader(const uint8_t* bytes) : next_(bytes) {}

  void Long(uint32_t& value) { value = Take<uint32_t>(); }
  void Short(uint32_t& value) { value = Take<uint16_t>(); }
  void Flag(bool& value) { value = Take<uint16_t>() == 1; }
  void Float(float& value) { value = std::bit_cast<float>(Take<uint32_t>()); }
  void Offset(uint32_t& value) { value = static_cast<uint32_t>(Take<uint64_t>()); }
  void ConstantLong(uint32_t) { next_ += kLongSize; }
  void ConstantShort(uint16_t) { next_ += kShortSize; }
  void Zeros(uint32_t count) { next_ += count; }

 private:
  template <typename T>
  T Take() {
    next_ += sizeof(T);
    return LoadBigEndian<T>(next_ - sizeof(T));
  }

  const uint8_t* next_;
};

class FieldWriter {
 public:
  explicit FieldWriter(uint8_t* bytes) : next_(bytes) {}

  void Long(uint32_t value) { Put(value); }
  void Short(uint32_t value) { Put(static_cast<uint16_t>(value)); }
  void Flag(bool value) { Short(value); }
  void Float(float value) { Put(std::bit_cast<uint32_t>(value)); }
  void Offset(uint32_t value) { Put(uint64_t{value}); }
  void ConstantLong(uint32_t value) { Put(value); }
  void ConstantShort(uint16_t value) { Put(value); }
  void Zeros(uint32_t count) {
    std::memset(next_, 0, count);
    next_ += count;
  }

 private:
  template <typename T>
  void Put(T value) {
    StoreBigEndian(next_, value);
    next_ += sizeof(T);
  }

  uint8_t* next_;
};

}  // namespace zephrel
