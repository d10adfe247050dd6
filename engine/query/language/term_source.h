#pragma once

#include <cstdint>
#include <string_view>

#include "engine/query/operators/query_processor.h"
#include "engine/query/vectors/query_vector.h"

namespace zephrel {

// The most keys that a key range expands to.
inline constexpr uint32_t kMaxRangeKeys = 100;

// What the query language needs of a partition. A term is read from the start of the text that is
// passed, and its vector is never null.
class TermSource {
 public:
  // The hits of a word, a wildcard term or a number section.
  virtual VectorPtr TokentoVector(std::string_view term) = 0;
  // The hits of the first `maxKeys` keys between two whole keys, both included.
  virtual VectorPtr ProcessRange(std::string_view low, std::string_view high, uint32_t maxKeys) = 0;
  // The hits of one whole key, which is not in hex.
  virtual VectorPtr KeyToVector(std::string_view key) = 0;

  virtual bool HasPositions() const = 0;
  // A processor that drops the partition's deleted records.
  virtual QueryProcessorT NewProcessor() const = 0;

 protected:
  ~TermSource() = default;
};

}  // namespace zephrel
