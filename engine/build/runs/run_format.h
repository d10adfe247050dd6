#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/core/format/index_options.h"

// A run is a series of key groups in ascending key order. A group is a length byte, the key, a
// WordRecT and the key's entries. Runs never outlive their session, so their numbers are in the
// machine's own byte order.

namespace zephrel {

struct WordRecT {
  uint32_t occurrences = 0;
  uint32_t entryBytes = 0;
  uint32_t entries = 0;
};

// An entry of a record list is the record alone.
struct RunEntry {
  uint32_t record;
  uint32_t value;  // The word position, or the number of occurrences in the record.
};

constexpr uint32_t RunEntrySize(ListMode mode) {
  return mode == ListMode::kRecord ? sizeof(RunEntry::record) : sizeof(RunEntry);
}

// Four values of the caller's that the run log keeps with each run.
using RunValues = std::array<uint32_t, 4>;

// The memory that a session lends to its run builder, and later to its merge.
using WorkAreas = std::array<std::span<uint8_t>, 3>;
inline constexpr uint32_t kWorkAreaSize = 65000;

}  // namespace zephrel
