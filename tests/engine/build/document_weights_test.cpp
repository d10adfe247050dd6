/*
 * Feeds words to a weight calculator and checks the weight, count and bytes that come out for each
 * record. A record lasts from one calculation to the next, so a reused calculator must start empty
 * each time. The last test gives the same words in the same order to a slow model of the slot
 * table, because the order decides which words find a slot.
 */
#include "engine/build/document_weights.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/core/io/temporary_file.h"
#include "tests/engine/support/scratch_folder.h"

namespace zephrel {
namespace {

TEST(DocumentWeightsTest, WeighsEachRecordByItsMode) {
  // Ha comes three times and Hb once, so the vector length is the root of (1 + ln 3) squared plus
  // 1, about 2.32, and the largest frequency is 3.
  const std::pair<RelevanceMode, double> kCases[] = {
      {RelevanceMode::kNone, 0},
      {RelevanceMode::kVectorLength, std::hypot(1 + std::log(3), 1)},
      {RelevanceMode::kLargestFrequency, 3}};
  DocWeightCalculatorT calculator(2000);
  for (const auto& [mode, weight] : kCases) {
    for (const char* word : {"Ha", "Hb", "Ha", "Ha"}) calculator.AddWordForDocumentWeight(word);
    const DocWeightInfoT record = calculator.CalculateDocumentWeight(mode);
    EXPECT_FLOAT_EQ(record.weight, weight);
    EXPECT_EQ(record.count, 4);
  }
}

TEST(DocumentWeightsTest, WritesAnEmptyRecordAsOneWordUnlessItIsTheLast) {
  const ScratchFolder folder;
  const TemporaryFile weights = CreateTemporaryFile();
  const TemporaryFile counts = CreateTemporaryFile();
  DocWeightCalculatorT calculator(2000);
  calculator.SetOutputFiles(weights.get(), counts.get());
  calculator.CalculateDocumentWeight(RelevanceMode::kLargestFrequency);
  for (const char* word : {"Ha", "Ha"}) calculator.AddWordForDocumentWeight(word);
  calculator.CalculateDocumentWeight(RelevanceMode::kLargestFrequency);
  EXPECT_FALSE(calculator.CalculateFinalDocumentWeight(RelevanceMode::kLargestFrequency));
  ASSERT_TRUE(weights->Close() && counts->Close());
  // These are 1.0 and 2.0 as big-endian floats. The first record had no words and still counts as
  // one, while the empty one at the end left no bytes.
  EXPECT_EQ(ReadFile(weights->Name()), Hex("3F800000 40000000"));
  EXPECT_EQ(ReadFile(counts->Name()), Hex("00000001 00000002"));
  EXPECT_EQ(calculator.Range().smallest, 1);
  EXPECT_EQ(calculator.Range().largest, 2);
}

// Counts a word the slow way, with a search through the slots. False when it is left out.
bool Count(std::vector<uint32_t>& slots, const std::string& word) {
  uint32_t hash = 0;
  // For Ha the hash is 71 and then 71 x 256 + 97 = 18273, so the search starts at slot 273 of
  // 2000.
  for (uint32_t i = 0; i < word.size(); ++i) hash = (hash << 8) + ((word[i] + i) ^ hash >> 24) - 1;
  // The steps are squares: from 273 it tries 273 twice, then 274, 278 and 287, and gives up after
  // 1000 tries.
  for (uint32_t i = 0, slot = hash % slots.size(); i < (slots.size() + 1) / 2; ++i) {
    if (slots[slot] == 0) slots[slot] = hash;
    if (slots[slot] == hash) return true;
    slot = (i * i + slot) % slots.size();
  }
  return false;
}

TEST(DocumentWeightsTest, LeavesOutExactlyTheWordsThatFindNoSlot) {
  std::mt19937 random(1);
  DocWeightCalculatorT calculator(2000);
  for (const uint32_t vocabulary : {2001, 4000}) {
    std::vector<uint32_t> slots(2000);
    uint32_t counted = 0;
    for (int i = 0; i < 20000; ++i) {
      const std::string word = "Hword" + std::to_string(random() % vocabulary * 7919);
      counted += Count(slots, word);
      calculator.AddWordForDocumentWeight(word);
    }
    EXPECT_EQ(calculator.CalculateDocumentWeight(RelevanceMode::kNone).count, counted);
    // At most 2000 of the 4000 words get a slot, so a count this low proves that the table did
    // turn words away.
    EXPECT_TRUE(vocabulary < 4000 || counted < 15000);
  }
}

}  // namespace
}  // namespace zephrel
