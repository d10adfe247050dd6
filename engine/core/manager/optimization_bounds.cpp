/*
 * Picks the consecutive partitions that a merge should take, from their lengths, record counts and
 * deleted counts alone. GetOptimizationBounds carries one best span through FindLongerSpan, first
 * over the small limits and then, if it has not answered before, over the large ones.
 */
#include "engine/core/manager/optimization_bounds.h"

namespace zephrel {
namespace {

constexpr uint32_t kSmallSpans[] = {131072, 262144, 524288, 1048576, 4194304, 16777216, 67108864};
constexpr uint32_t kLargeSpans[] = {268435476, 1073741824, 2147483648};
constexpr uint32_t kLargestHalfLength = 0x3FF80000;

// A partition is worth rewriting when more than one in this many of its records are deleted.
constexpr uint32_t kDeletedShare = 10;

// Among spans of equally many partitions, the lower threshold and then the later span wins.
void FindLongerSpan(std::span<const PartitionFacts> partitions,
                    std::span<const uint32_t> thresholds, OptimizationBoundsT& best) {
  // With lengths 100000, 50000 and 60000, the limit 131072 yields the last two partitions
  // (110000), and the limit 262144 then yields all three (210000).
  for (const uint32_t threshold : thresholds) {
    for (auto first = static_cast<uint32_t>(partitions.size()); first-- > 0;) {
      OptimizationBoundsT span = {.first = first};
      for (const PartitionFacts& partition : partitions.subspan(first)) {
        span.Extend(partition);
        if (span.length > threshold) break;
        if (span.length != 0 && span.count > best.count) best = span;
      }
    }
  }
}

}  // namespace

void OptimizationBoundsT::Extend(const PartitionFacts& partition) {
  ++count;
  // Halving before adding keeps the sum from wrapping. Half of kTooLong is itself above the limit,
  // so a span that has become too long stays so, while its count still grows.
  if (length / 2 + partition.length / 2 > kLargestHalfLength) {
    length = kTooLong;
  } else {
    length += partition.length;
    records += partition.records;
  }
}

OptimizationBoundsT GetPartitionSpanLength(std::span<const PartitionFacts> partitions,
                                           uint32_t first, uint32_t last) {
  OptimizationBoundsT span = {.first = first};
  for (uint32_t i = first; i <= last && i < partitions.size(); ++i) span.Extend(partitions[i]);
  return span;
}

std::optional<OptimizationBoundsT> GetOptimizationBounds(std::span<const PartitionFacts> partitions,
                                                         bool big) {
  if (partitions.size() == 1) return GetPartitionSpanLength(partitions, 0, 0);
  OptimizationBoundsT best;
  FindLongerSpan(partitions, kSmallSpans, best);
  // A small optimisation goes on to the later steps only when nothing fitted the small limits.
  if (!big && best.count > 0) return best;
  for (uint32_t i = 0; i < partitions.size(); ++i) {
    // The division rounds down: of 1009 records 101 must be deleted, and of 9 records one is
    // enough.
    if (partitions[i].records / kDeletedShare < partitions[i].deleted) {
      return GetPartitionSpanLength(partitions, i, i);
    }
  }
  FindLongerSpan(partitions, kLargeSpans, best);
  return best.count > 0 ? std::optional(best) : std::nullopt;
}

}  // namespace zephrel
