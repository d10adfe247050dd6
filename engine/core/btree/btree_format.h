#pragma once

#include <cstdint>

#include "engine/core/base/bytes.h"

// What the writer and the reader of a B-tree share. See docs/formats/btree.md.

namespace zephrel {

inline constexpr uint32_t kBTreeHeaderSize = 40;
// Written at the head of every tree. Readers do not check it.
inline constexpr uint32_t kBTreeMagic = 96969696;
inline constexpr uint32_t kNoRootPage = UINT32_MAX;
// A value's length is stored in one byte.
inline constexpr uint32_t kMaxValueLength = UINT8_MAX;

// Byte 0 of a page is the length of its separator, which no reader needs.
inline constexpr uint32_t kFirstEntryOffset = 1;
inline constexpr uint32_t kChildNumberSize = 4;

// An interior entry's child page is the one little-endian number of the format.
inline uint32_t CharToLong(ByteView bytes) {
  return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

inline void WriteLongToBuff(uint8_t* buffer, uint32_t value) {
  for (uint32_t i = 0; i < kChildNumberSize; ++i) buffer[i] = static_cast<uint8_t>(value >> 8 * i);
}

struct BTreeHeader {
  uint32_t pagesStart = 0;      // From the header's first byte.
  uint32_t keyCountsStart = 0;  // From the first page.
  uint32_t root = kNoRootPage;
  uint32_t leafPages = 0;
  uint32_t pageSize = 0;
  uint32_t levels = 0;  // Above the leaves.
  uint32_t keys = 0;
};

}  // namespace zephrel
