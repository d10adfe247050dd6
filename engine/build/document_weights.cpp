#include "engine/build/document_weights.h"

#include <bit>
#include <cmath>

#include "engine/core/base/bytes.h"
#include "engine/core/base/status_error.h"
#include "engine/core/format/record_table.h"
#include "engine/zephrel.h"

namespace zephrel {
namespace {

uint32_t HashWord(std::string_view word) {
  uint32_t hash = 0;
  uint32_t index = 0;
  for (const uint8_t byte : AsBytes(word)) hash = (hash << 8) - 1 + ((byte + index++) ^ hash >> 24);
  return hash != 0 ? hash : 1;
}

uint32_t Scatter(uint32_t hash) { return static_cast<uint32_t>(hash * 0x9E3779B97F4A7C15 >> 40); }

}  // namespace

DocWeightCalculatorT::DocWeightCalculatorT(uint16_t slots)
    : slotTaken_(slots), terms_(std::bit_ceil(2u * slots)) {}

void DocWeightCalculatorT::Reset() {
  ClearRecord();
  range_ = {};
}

void DocWeightCalculatorT::AddWordForDocumentWeight(std::string_view word) {
  const uint32_t hash = HashWord(word);
  const auto mask = static_cast<uint32_t>(terms_.size() - 1);
  uint32_t index = Scatter(hash) & mask;
  while (terms_[index].hash != hash && terms_[index].hash != 0) index = (index + 1) & mask;
  if (terms_[index].hash == 0) {
    const std::optional<uint32_t> slot = TakeSlot(hash);
    if (!slot) return;
    chain_.push_back({index, *slot});
    terms_[index].hash = hash;
  }
  ++terms_[index].count;
  ++words_;
}

inline std::optional<uint32_t> DocWeightCalculatorT::TakeSlot(uint32_t hash) {
  const auto slots = static_cast<uint32_t>(slotTaken_.size());
  if (chain_.size() == slots) return std::nullopt;
  uint32_t slot = hash % slots;
  for (uint32_t probe = 0; probe < (slots + 1) / 2; ++probe) {
    if (!slotTaken_[slot]) {
      slotTaken_[slot] = true;
      return slot;
    }
    slot = (probe * probe + slot) % slots;
  }
  return std::nullopt;
}

DocWeightInfoT DocWeightCalculatorT::CalculateDocumentWeight(RelevanceMode mode) {
  const uint32_t words = words_;
  const DocWeightInfoT stored =
      words == 0 ? EmptyRecordWeight(mode) : DocWeightInfoT{Weigh(mode), words};
  ClearRecord();
  range_.Include(stored.weight);
  Require(!countFile_ || countFile_->WriteLong(stored.count), kIxWriteError);
  Require(!weightFile_ || weightFile_->WriteFloat(stored.weight), kIxWriteError);
  return {stored.weight, words};
}

std::optional<DocWeightInfoT> DocWeightCalculatorT::CalculateFinalDocumentWeight(
    RelevanceMode mode) {
  if (words_ == 0) return std::nullopt;
  return CalculateDocumentWeight(mode);
}

float DocWeightCalculatorT::Weigh(RelevanceMode mode) const {
  if (mode == RelevanceMode::kVectorLength) {
    float sum = 0;
    for (const TermPlace& place : chain_) sum += SquaredTermWeight(terms_[place.index].count);
    return std::sqrt(sum);
  }
  uint32_t largest = 0;
  if (mode == RelevanceMode::kLargestFrequency) {
    for (const TermPlace& place : chain_) largest = std::max(largest, terms_[place.index].count);
  }
  return static_cast<float>(largest);
}

void DocWeightCalculatorT::ClearRecord() {
  for (const TermPlace& place : chain_) {
    terms_[place.index] = {};
    slotTaken_[place.slot] = false;
  }
  chain_.clear();
  words_ = 0;
}

}  // namespace zephrel
