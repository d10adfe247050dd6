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

// Multiplying by 2^64 over the golden ratio stirs every bit of the hash into the top ones, which
// then choose the place in the table of terms. The table is smaller than the bits taken.
constexpr uint64_t kGoldenMultiplier = 0x9E3779B97F4A7C15;
constexpr uint32_t kScatteredBits = 24;

uint32_t Scatter(uint32_t hash) {
  return static_cast<uint32_t>(hash * kGoldenMultiplier >> (64 - kScatteredBits));
}

// Walks the slots that a search visits until `stop` answers true, and says whether it did.
template <typename Stop>
bool Probe(uint32_t hash, uint32_t slots, Stop stop) {
  uint32_t slot = hash % slots;
  for (uint32_t probe = 0; probe < (slots + 1) / 2; ++probe) {
    if (stop(slot)) return true;
    slot = (probe * probe + slot) % slots;
  }
  return false;
}

// Every search takes the same steps, so all of them reach equally many slots.
uint32_t SlotsInReach(uint32_t slots) {
  std::vector<bool> reached(slots);
  Probe(0, slots, [&](uint32_t slot) {
    reached[slot] = true;
    return false;
  });
  return static_cast<uint32_t>(std::count(reached.begin(), reached.end(), true));
}

}  // namespace

DocWeightCalculatorT::DocWeightCalculatorT(uint16_t slots)
    : slotTaken_(slots),
      slotsInReach_(SlotsInReach(slots)),
      terms_(std::bit_ceil(2u * slots)),
      chain_(slots + 1) {}

void DocWeightCalculatorT::Reset() {
  ClearRecord();
  range_ = {};
}

void DocWeightCalculatorT::AddWordForDocumentWeight(std::string_view word) {
  const uint32_t hash = HashWord(word);
  const auto mask = static_cast<uint32_t>(terms_.size() - 1);
  uint32_t index = Scatter(hash) & mask;
  // Whether the word is new cannot be foreseen, so nothing below branches on that alone.
  while (std::min(terms_[index].hash, terms_[index].hash ^ hash) != 0) index = (index + 1) & mask;
  Term& term = terms_[index];
  if (distinct_ >= slotsInReach_ && term.count == 0 && !Admit(hash)) return;
  chain_[distinct_] = index;
  distinct_ += term.count == 0;
  term = {hash, term.count + 1};
  ++words_;
}

// The words before this one take their slots first.
bool DocWeightCalculatorT::Admit(uint32_t hash) {
  if (distinct_ == slotTaken_.size()) return false;
  for (const uint32_t index : Chain().subspan(slotsTaken_)) TakeSlot(terms_[index].hash);
  return TakeSlot(hash);
}

bool DocWeightCalculatorT::TakeSlot(uint32_t hash) {
  return Probe(hash, static_cast<uint32_t>(slotTaken_.size()), [&](uint32_t slot) {
    if (slotTaken_[slot]) return false;
    slotTaken_[slot] = true;
    ++slotsTaken_;
    return true;
  });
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
    for (const uint32_t index : Chain()) sum += SquaredTermWeight(terms_[index].count);
    return std::sqrt(sum);
  }
  uint32_t largest = 0;
  if (mode == RelevanceMode::kLargestFrequency) {
    for (const uint32_t index : Chain()) largest = std::max(largest, terms_[index].count);
  }
  return static_cast<float>(largest);
}

void DocWeightCalculatorT::ClearRecord() {
  for (const uint32_t index : Chain()) terms_[index] = {};
  std::fill(slotTaken_.begin(), slotTaken_.end(), false);
  slotsTaken_ = distinct_ = 0;
  words_ = 0;
}

}  // namespace zephrel
