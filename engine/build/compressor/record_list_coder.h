#pragma once

#include <cstdint>
#include <span>

#include "engine/core/io/bit_writer.h"

namespace zephrel {

struct IdfOutTotalT {
  uint32_t record;
  uint32_t count;
};

// Code one segment of a record list or of an idf list: a full one, or the shorter last one. The
// records ascend from above `base`, the last record of the segment before.
void CompressRecordSegment(BioWriter& stream, uint32_t base, std::span<const IdfOutTotalT> entries);
void CompressIdfSegment(BioWriter& stream, uint32_t base, std::span<const IdfOutTotalT> entries);

}  // namespace zephrel
