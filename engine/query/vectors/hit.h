#pragma once

#include <compare>
#include <cstdint>

namespace zephrel {

// No stored position and no distance in a query is larger, so their sum never overflows.
inline constexpr uint32_t kMaxPosition = INT32_MAX;

// A place in the indexed text. Places are ordered by record, then by word position.
struct RecWrdT {
  uint32_t record = 0;
  uint32_t position = 0;

  // One number that orders as the place does.
  constexpr uint64_t Order() const { return uint64_t{record} << 32 | position; }

  friend constexpr bool operator==(RecWrdT a, RecWrdT b) { return a.Order() == b.Order(); }
  friend constexpr auto operator<=>(RecWrdT a, RecWrdT b) { return a.Order() <=> b.Order(); }
};

struct HitRecT {
  uint32_t record = 0;
  uint32_t position = 0;  // 1 in an index without positions.
  float weight = 1.0F;    // Only ranking changes it.
  uint32_t count = 1;     // In an idf index, how often the record holds the word.

  constexpr RecWrdT Place() const { return {record, position}; }
};

// An entry of a list, as it is decoded or appended.
using TermInstanceT = HitRecT;

}  // namespace zephrel
