#pragma once

#include <cmath>
#include <cstdint>

// The shape of a partition's table of word counts and weight codes, which
// docs/formats/partition.md describes.

namespace zephrel {

inline constexpr uint32_t kRecordTableSegmentRecords = 16;
inline constexpr uint32_t kWeightCodeBits = 8;
inline constexpr uint32_t kWeightCodes = 1 << kWeightCodeBits;

// What a word that occurs so often in a record adds to the square of the record's vector length.
inline float SquaredTermWeight(uint32_t frequency) {
  const auto weight = static_cast<float>(std::log(frequency) + 1);
  return weight * weight;
}

// Code k stands for the weights from smallest * step^k up to smallest * step^(k + 1). The step is
// infinite or not a number when the smallest weight is 0; every code is 0 then.
inline float WeightStep(float smallest, float largest) {
  return static_cast<float>(std::pow(double{largest} / smallest, 1.0 / kWeightCodes));
}

inline uint32_t WeightCode(float weight, float smallest, float step) {
  if (!(smallest > 0 && weight > smallest && step > 1)) return 0;
  const double code = std::log(double{weight} / smallest) / std::log(double{step});
  return code < kWeightCodes ? static_cast<uint32_t>(code) : kWeightCodes - 1;
}

}  // namespace zephrel
