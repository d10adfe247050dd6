/*
 * Compares the bits of each coder with strings worked out by hand: posting lists in three modes,
 * the record table, weight codes and word info. Most numbers are Elias delta codes, where 1, 2, 3
 * and 4 are 1, 0100, 0101 and 01100. Lists are built entry by entry and read from the stream's
 * buffer, while the record table goes through temporary files.
 */
#include <gtest/gtest.h>

#include "engine/build/compressor/posting_list_writer.h"
#include "engine/build/compressor/record_table_coder.h"
#include "engine/core/format/record_table.h"
#include "engine/core/format/word_info.h"
#include "engine/core/io/temporary_file.h"
#include "tests/engine/support/scratch_folder.h"

namespace zephrel {
namespace {

// A record with a position or a count.
using Entries = std::vector<std::pair<uint32_t, uint32_t>>;

// The further entries may name the last record again, which tests how a list treats a repeated
// record.
Entries FirstRecords(uint32_t count, const Entries& more = {}) {
  Entries entries;
  for (uint32_t record = 1; record <= count; ++record) entries.emplace_back(record, 1);
  entries.insert(entries.end(), more.begin(), more.end());
  return entries;
}

Entries FirstPositions(uint32_t count) {
  Entries entries;
  for (uint32_t position = 1; position <= count; ++position) entries.emplace_back(1, position);
  return entries;
}

std::string Ones(size_t count) { return std::string(count, '1'); }

class ListCodersTest : public testing::Test {
 protected:
  Bytes Code(ListMode mode, const Entries& entries) {
    PostingListWriter list(mode, *file_);
    list.StartList();
    for (const auto& [record, value] : entries) {
      // The value is a position for word lists and a count for the other modes.
      mode == ListMode::kWord ? list.AddHit(record, value) : list.AddRecord(record, value);
    }
    list.EndList();
    return {list.Stream().BufferedBytes().begin(), list.Stream().BufferedBytes().end()};
  }

  Bytes Table(const std::vector<DocWeightInfoT>& records, WeightRange range) {
    const TemporaryFile counts = CreateTemporaryFile();
    const TemporaryFile weights = CreateTemporaryFile();
    const TemporaryFile table = CreateTemporaryFile();
    for (const auto& record : records) {
      EXPECT_TRUE(counts->WriteLong(record.count) && weights->WriteFloat(record.weight));
    }
    CompressTermFrequencyFile(*counts, *weights, range, *table);
    table->Close();
    return ReadFile(table->Name());
  }

  ScratchFolder folder_;
  TemporaryFile file_ = CreateTemporaryFile();
};

TEST_F(ListCodersTest, RecordLists) {
  // After a 0 bit come the gaps 3, 2 and 1 as 0101, 0100 and 1, filled up with zeros. The second 5
  // adds nothing.
  EXPECT_EQ(Code(ListMode::kRecord, {{3, 1}, {5, 1}, {5, 1}, {6, 1}}), Hex("2A 40"));
  // Fifteen records form a block with a head: 14 bits of entries (00100110) up to record 15
  // (00100111). The head gives the last record, so 14 gaps of 1 are enough.
  EXPECT_EQ(Code(ListMode::kRecord, FirstRecords(15)), Hex("93 13 FF FE"));
  EXPECT_EQ(Code(ListMode::kRecord, FirstRecords(15, {{17, 1}})),
            Bits("1 00100110 00100111" + Ones(14) + "0 0100"));
}

TEST_F(ListCodersTest, IdfListsJoinTheCountsOfARecordThatComesTwice) {
  EXPECT_EQ(Code(ListMode::kIdf, {{3, 1}, {3, 1}, {5, 1}}), Hex("2A 48"));
  // Record 15 has 1 + 4 = 5 as its count, the 00101 after the head. The 28 ones are a gap and a
  // count for each of the other 14 records.
  EXPECT_EQ(Code(ListMode::kIdf, FirstRecords(15, {{15, 4}, {16, 2}})),
            Bits("1 001011100 00100111 00101" + Ones(28) + "0 1 010"));
}

TEST_F(ListCodersTest, WordLists) {
  EXPECT_EQ(Code(ListMode::kWord, {{5, 1}, {5, 3}, {5, 10}}), Hex("B6 8F"));
  // The second 7.3 repeats a hit and record 1 lies behind the list's end, so neither leaves a
  // trace: the bytes hold 5.1, 7.3 and 7.10.
  EXPECT_EQ(Code(ListMode::kWord, {{5, 1}, {7, 3}, {7, 3}, {1, 1}, {7, 10}}), Hex("37 44 AF"));
  EXPECT_EQ(Code(ListMode::kWord, FirstPositions(16)), Hex("F4 28 14 7F FF E0"));
  // The seventeenth hit follows the block without a head, and its position is written whole as
  // 001010001, not as a gap.
  EXPECT_EQ(Code(ListMode::kWord, FirstPositions(17)), Hex("F4 28 14 7F FF F9 44"));
}

// The blocks take 17, 25, 26 and 26 bits, and the entries of the last three 23, 23 and 24. So the
// group of all four ends 164 bits after the entries of the first.
TEST_F(ListCodersTest, SkipEntryOfFourBlocksCoversTheEntriesInsideIt) {
  // The group's entry gives its last position, 64, and its length: 17 + (23 + 25) + (23 + 26) +
  // (24 + 26) = 164 bits.
  std::string bits = "111 0100 00111000000 00010000100100";
  // A block's head has its last position and the bits of its entries, here 16 and 17. Later blocks
  // write their first position whole.
  bits += "0100 001010000   001010001  1 1 1         " + Ones(14);
  bits += "0100 0011000000  001011001  1 1 001010001 " + Ones(14);
  bits += "0100 0011010000  001011010  1 1 0011000001" + Ones(14);
  bits += "0100 00111000000 001011010  1 1 0011010001" + Ones(14);
  EXPECT_EQ(Code(ListMode::kWord, FirstPositions(64)), Bits(bits));
}

TEST_F(ListCodersTest, RecordTablePadsEverySegmentToTheLongest) {
  // The records are pairs of weight and count. The segment has 21 bits: 0101 for count 3 with
  // weight code 0, then 1 for count 1 with code 255.
  EXPECT_EQ(Table({{1, 3}, {2, 1}}, {1, 2}), Hex("2A 94 08 11 40 3F E0"));

  std::string segment;
  // A record takes nine bits here, so a full segment of sixteen has 144. The seventeenth record is
  // padded from 9 bits to the same length, so that segments can be found by multiplying.
  for (int i = 0; i < 16; ++i) segment += "1 00000000";
  EXPECT_EQ(
      Table(std::vector<DocWeightInfoT>(17, {4, 1}), {4, 4}),
      Bits("00010000010000 001010000 00100000 001010001" + segment + "1" + std::string(143, '0')));
}

TEST(WeightCodeTest, IsLogarithmicAndAlwaysAByte) {
  const auto code = [](float weight, float smallest, float largest) {
    return WeightCode(weight, smallest, WeightStep(smallest, largest));
  };
  // The range is split into 256 equal ratios. From 1 to 256 the weight 3 lies 256 x ln 3 / ln 256
  // = 50.7 steps up, which is cut to 50. The largest weight would get 256 and is held at 255.
  EXPECT_EQ(code(3, 1, 256), 50);
  EXPECT_EQ(code(4, 1, 4), 255);
  EXPECT_EQ(code(0, 1, 4), 0);
  EXPECT_EQ(code(0, 0, std::numeric_limits<float>::min()), 0);
}

TEST(WordInfoTest, CodesCountsModeAndPlace) {
  const auto code = [](const WordIndexInfoT& info) {
    std::array<uint8_t, kMaxWordInfoBytes> bytes;
    return Bytes(bytes.data(), bytes.data() + CompressWordInfo(info, bytes));
  };
  EXPECT_EQ(code({.hits = 1, .records = 1}), Hex("F0"));
  const Bytes onDisk =
      code({.hits = 7, .records = 3, .mode = ListMode::kWord, .onDisk = true, .filePosition = 4});
  // Three records are 0101, seven hits are coded as 7 - 3 + 1 = 5, and position 4 as 5, since the
  // code has no zero.
  EXPECT_EQ(onDisk, Bits("1 0101 01101 010 1 1 01101"));

  const auto decoded = DecodeWordInfo(onDisk, 1000, 10);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->Entries(), 7);
  EXPECT_EQ(decoded->filePosition, 1004);
  // With only 4 bytes of word data, position 4 lies just past the end.
  EXPECT_FALSE(DecodeWordInfo(onDisk, 1000, 4));
  EXPECT_FALSE(DecodeWordInfo(Bits("1 1 1 00100 0 0000000 1"), 0, 0));  // Mode 4.
  EXPECT_FALSE(DecodeWordInfo(Hex("F0"), 0, 0));                        // No list.
}

}  // namespace
}  // namespace zephrel
