#pragma once

#include <cstdint>

#include "engine/core/format/index_options.h"

namespace zephrel {

// What the weight of one term in one record depends on.
struct TermFacts {
  uint32_t frequency;     // The term's hits in the record.
  float recordWeight;     // From the per-record table.
  uint32_t termRecords;   // How many records of the index hold the term.
  uint32_t indexRecords;  // How many there are.
};

// The formulas are set out in docs/query-language.md.
float TermWeight(RelevanceMode mode, const TermFacts& facts);

}  // namespace zephrel
