#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/format/index_options.h"
#include "engine/core/io/file.h"

namespace zephrel {

struct DocWeightInfoT {
  float weight = 0;
  uint32_t count = 0;  // Occurrences of words.
};

// What is stored for a record without words.
constexpr DocWeightInfoT EmptyRecordWeight(RelevanceMode mode) {
  return {mode == RelevanceMode::kNone ? 0.0f : 1.0f, 1};
}

struct WeightRange {
  float smallest = std::numeric_limits<float>::max();
  float largest = std::numeric_limits<float>::min();

  void Include(float weight) {
    smallest = std::min(smallest, weight);
    largest = std::max(largest, weight);
  }
};

// Counts the words of each record and turns the counts into the record's weight. Words are told
// apart by a 32-bit hash alone, and one that finds no free slot is left out.
class DocWeightCalculatorT {
 public:
  explicit DocWeightCalculatorT(uint16_t slots);

  void Reset();

  // Either may be null.
  void SetOutputFiles(FileClassT* weights, FileClassT* counts) {
    weightFile_ = weights;
    countFile_ = counts;
  }

  void AddWordForDocumentWeight(std::string_view word);

  // Ends the current record and writes its weight and count; throws kIxWriteError. The second form
  // is for the session's last record, and does nothing when that got no word.
  DocWeightInfoT CalculateDocumentWeight(RelevanceMode mode);
  std::optional<DocWeightInfoT> CalculateFinalDocumentWeight(RelevanceMode mode);

  const WeightRange& Range() const { return range_; }

 private:
  struct Term {
    uint32_t hash = 0;  // 0 for a free place.
    uint32_t count = 0;
  };

  bool Admit(uint32_t hash);
  bool TakeSlot(uint32_t hash);
  std::span<const uint32_t> Chain() const { return std::span(chain_).first(distinct_); }
  float Weigh(RelevanceMode mode) const;
  void ClearRecord();

  // The slots decide which words are counted, and so what is stored. They fill up in a long record,
  // where a search through them would take a thousand steps, so the words are looked up in a
  // roomier table. A short record needs no slots at all: it has fewer words than a search can
  // reach, so each of them would find one.
  std::vector<bool> slotTaken_;
  uint32_t slotsTaken_ = 0;
  uint32_t slotsInReach_;
  std::vector<Term> terms_;
  std::vector<uint32_t> chain_;  // Places in terms_, in the order of their words' first occurrence.
  uint32_t distinct_ = 0;
  uint32_t words_ = 0;
  WeightRange range_;
  FileClassT* weightFile_ = nullptr;
  FileClassT* countFile_ = nullptr;
};

}  // namespace zephrel
