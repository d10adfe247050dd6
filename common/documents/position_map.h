// Says what lies at each word position of an indexed document.
//
// A document is indexed in passes: first the content outside the pages, then one pass a page.
// Positions count from 1 over the whole document, and the first of each pass holds no word.

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "host/api/types.h"

namespace quelvix {

// A run of words of one object and field.
struct _t_ObjectMapRec {
  char letter;
  uint16_t field;
  uint32_t end;  // The position of its last word.

  bool operator==(const _t_ObjectMapRec&) const = default;
};

using ObjectMap = std::vector<_t_ObjectMapRec>;

// Extends the last run to `end` when it has the same letter and field, unless `startRun`.
inline void AddToObjectMap(ObjectMap& map, char letter, uint16_t field, uint32_t end,
                           bool startRun = false) {
  if (!startRun && !map.empty() && map.back().letter == letter && map.back().field == field) {
    map.back().end = end;
  } else {
    map.push_back({letter, field, end});
  }
}

// The pass that holds a position, which is its page plus 1. -1 beyond the last pass.
int32_t GetPageNum(std::span<const uint32_t> passEnds, uint32_t position);

// The number of a word within its pass, from 0. kFirstSlot for the position that holds no word.
inline constexpr int32_t kFirstSlot = -1;
int32_t GetActualWordOffset(std::span<const uint32_t> passEnds, int32_t pass, uint32_t position);

struct WordPlace {
  HXAtom kind = 0;
  uint16_t field = 0;
  uint32_t offset = 0;  // Within its run, from 0. Only worked out when the pass ends are given.
};

// All zeros for a position beyond the map.
WordPlace GetObjectTypeAndID(uint32_t position, std::span<const _t_ObjectMapRec> map,
                             std::span<const uint32_t> passEnds = {});

}  // namespace quelvix
