/*
 * Views memory as bytes or text and moves values between memory and variables in a chosen byte
 * order. AsBytes and AsText copy nothing, so the viewed memory must outlive the view. The
 * big-endian pair is the native load and store with SwapBigEndian in between.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

namespace zephrel {

using ByteView = std::span<const uint8_t>;

inline ByteView AsBytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteView bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Loads and stores in the machine's own byte order, at any alignment.
template <typename T>
T LoadNative(const uint8_t* bytes) {
  T value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

template <typename T>
void StoreNative(uint8_t* bytes, const T& value) {
  std::memcpy(bytes, &value, sizeof value);
}

// Converts between the machine's byte order and big-endian, in either direction.
template <typename T>
T SwapBigEndian(T value) {
  // The branches go by size alone, so T must be an integer of 2, 4 or 8 bytes; other sizes would
  // end in the 64-bit swap.
  if constexpr (std::endian::native == std::endian::big) {
    return value;
  } else if constexpr (sizeof(T) == sizeof(uint16_t)) {
    return __builtin_bswap16(value);
  } else if constexpr (sizeof(T) == sizeof(uint32_t)) {
    return __builtin_bswap32(value);
  } else {
    return __builtin_bswap64(value);
  }
}

template <typename T>
T LoadBigEndian(const uint8_t* bytes) {
  return SwapBigEndian(LoadNative<T>(bytes));
}

// The value 0x12345678 becomes the bytes 12 34 56 78 on either kind of machine, so comparing
// stored bytes from the left orders unsigned values by size.
template <typename T>
void StoreBigEndian(uint8_t* bytes, T value) {
  StoreNative(bytes, SwapBigEndian(value));
}

}  // namespace zephrel
