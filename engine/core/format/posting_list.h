#pragma once

#include <cstdint>

// The shape of posting lists, which docs/formats/posting-lists.md describes.

namespace zephrel {

// Record and idf lists are cut into segments. A full one carries its last entry in its header.
inline constexpr uint32_t kRecordSegmentEntries = 15;

// Word lists are cut into segments, and those into blocks. The last hit of a full block is given
// by its skip entry.
inline constexpr uint32_t kWordSegmentHits = 4096;
inline constexpr uint32_t kWordBlockHits = 16;
inline constexpr uint32_t kSkipLevels = 5;

// The size of the group that a skip entry of the level passes.
constexpr uint32_t SkipGroupBlocks(uint32_t level) { return uint32_t{1} << 2 * level; }
constexpr uint32_t SkipGroupHits(uint32_t level) { return kWordBlockHits * SkipGroupBlocks(level); }

// A longer list never lies inside its dictionary value.
inline constexpr uint32_t kMaxInlineListBytes = 200;

}  // namespace zephrel
