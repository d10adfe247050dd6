#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <span>

namespace zephrel {

// What the choice of a span needs to know of a partition.
struct PartitionFacts {
  uint32_t length = 0;
  uint32_t records = 0;
  uint32_t deleted = 0;
};

// A span of consecutive partitions.
struct OptimizationBoundsT {
  static constexpr uint32_t kTooLong = std::numeric_limits<uint32_t>::max();

  void Reset() { *this = {}; }

  // Takes in the partition after the last one. A length that cannot be held becomes kTooLong.
  void Extend(const PartitionFacts& partition);

  uint32_t Last() const { return first + count - 1; }

  uint32_t length = 0;
  uint32_t records = 0;
  uint32_t first = 0;
  uint32_t count = 0;
};

OptimizationBoundsT GetPartitionSpanLength(std::span<const PartitionFacts> partitions,
                                           uint32_t first, uint32_t last);

// Chooses the span of the most partitions that is small enough. A big optimisation first looks for
// a partition with many deleted records, and accepts larger spans.
std::optional<OptimizationBoundsT> GetOptimizationBounds(std::span<const PartitionFacts> partitions,
                                                         bool big);

}  // namespace zephrel
