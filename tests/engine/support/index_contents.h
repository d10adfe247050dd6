#pragma once

#include <cstdint>
#include <string>

#include "tests/engine/support/test_index.h"

namespace zephrel {

// Everything that the interface tells of an index, as lines of text: each word with its counts and
// hits, each record's data and identifier, and the deleted records.
std::string Contents(const TestIndex& index);

// The hits of one word, deleted records included, as "record.position" with "x count" above 1.
std::string HitsOf(const TestIndex& index, std::string_view word);

// Records of `length` words each, drawn from `vocabulary` words of which a few are common.
Records RandomRecords(uint32_t seed, int count, int length, int vocabulary);

}  // namespace zephrel
