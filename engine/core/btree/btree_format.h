#pragma once

#include <cstdint>

// What the writer and the reader of a B-tree share. See docs/formats/btree.md.

namespace zephrel {

inline constexpr uint32_t kBTreeHeaderSize = 40;
inline constexpr uint32_t kNoRootPage = UINT32_MAX;

// Byte 0 of a page is the length of its separator, which no reader needs.
inline constexpr uint32_t kFirstEntryOffset = 1;
inline constexpr uint32_t kChildNumberSize = 4;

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
