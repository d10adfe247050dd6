#include "engine/query/ranking/term_weight.h"

#include <cmath>

namespace zephrel {
namespace {

// Records whose commonest word is commoner than this count as long.
constexpr float kLongRecordWeight = 25.0F;
constexpr double kFrequencyOffset = 0.5;
// Every term that a record holds is worth the floor, and the evidence shares out the rest.
constexpr double kFloor = 0.4;
constexpr double kEvidenceShare = 0.6;

float ByVectorLength(const TermFacts& facts) {
  if (facts.recordWeight == 0) return 1.0F;
  return static_cast<float>((std::log(facts.frequency) + 1) / facts.recordWeight);
}

float Evidence(const TermFacts& facts) {
  if (facts.indexRecords == 1) return 0;
  const double records = facts.indexRecords;
  // N / df is a single-precision quotient by definition. Taken in double, about one weight in fifty
  // would differ in its last bit, and records of nearly equal score could change places.
  const float rarity =
      static_cast<float>(facts.indexRecords) / static_cast<float>(facts.termRecords);
  const auto numerator = static_cast<float>(
      kEvidenceShare * std::log(facts.frequency + kFrequencyOffset) * std::log(double{rarity}));
  return static_cast<float>(numerator / (std::log(records) * std::log(facts.recordWeight + 1.0)));
}

float ByLargestFrequency(const TermFacts& facts) {
  const float brevity =
      facts.recordWeight < kLongRecordWeight ? 1.0F : kLongRecordWeight / facts.recordWeight;
  return static_cast<float>((kFloor * brevity + Evidence(facts)) * kEvidenceShare + kFloor);
}

}  // namespace

float TermWeight(RelevanceMode mode, const TermFacts& facts) {
  switch (mode) {
    case RelevanceMode::kVectorLength: return ByVectorLength(facts);
    case RelevanceMode::kLargestFrequency: return ByLargestFrequency(facts);
    case RelevanceMode::kNone: break;
  }
  return 1.0F;
}

}  // namespace zephrel
