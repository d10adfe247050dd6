#pragma once

#include <cstdint>
#include <span>

#include "engine/core/io/bit_writer.h"

namespace zephrel {

struct WeightedWordOutT {
  uint32_t record;
  uint32_t position;
};

// Codes one segment of a word list: up to kWordSegmentHits hits in strictly ascending order, with
// records and positions from 1.
void CompressWordIndexSegment(BioWriter& stream, std::span<const WeightedWordOutT> hits);

}  // namespace zephrel
