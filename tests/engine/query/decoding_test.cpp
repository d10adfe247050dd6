// The decoders against bytes that were worked out by hand.

#include <gtest/gtest.h>

#include "engine/query/vectors/compressed_vector.h"
#include "tests/engine/support/sample_index.h"

namespace zephrel {
namespace {

// The entry count stands for both hits and records, even where several hits share a record. The
// default last record lies well above those used here.
Hits Decode(ListMode mode, uint32_t entries, const Bytes& list, uint32_t lastRecord = 100) {
  CompressedQueryVectorT vector;
  vector.HookVectorToIndex({.lastRecord = lastRecord},
                           {.hits = entries, .records = entries, .mode = mode, .inlineList = list});
  Hits hits;
  while (vector.NextHit()) hits.push_back({vector.Record(), vector.Position(), vector.Hit().count});
  return hits;
}

TEST(DecodingTest, ReadsEachKindOfList) {
  Hits records, positions;
  for (uint32_t i = 1; i <= 15; ++i) records.push_back({i, 1});
  for (uint32_t i = 1; i <= 17; ++i) positions.push_back({1, i});

  // 2A40 is 0 0101 0100 1 and padding. After the leading bit come Elias delta codes for the gaps
  // 3, 2 and 1, which add up to records 3, 5 and 6.
  EXPECT_EQ(Decode(ListMode::kRecord, 3, Hex("2A40")), (Hits{{3, 1}, {5, 1}, {6, 1}}));
  EXPECT_EQ(Decode(ListMode::kRecord, 15, Hex("9313FFFE")), records);
  // Here a count follows each gap: 0101 and 010 for record 3 with 2, then 0100 and 1 for record 5
  // with 1.
  EXPECT_EQ(Decode(ListMode::kIdf, 2, Hex("2A48")), (Hits{{3, 1, 2}, {5, 1, 1}}));
  EXPECT_EQ(Decode(ListMode::kWord, 3, Hex("B68F")), (Hits{{5, 1}, {5, 3}, {5, 10}}));
  EXPECT_EQ(Decode(ListMode::kWord, 3, Hex("3744AF")), (Hits{{5, 1}, {7, 3}, {7, 10}}));
  EXPECT_EQ(Decode(ListMode::kWord, 17, Hex("F428147FFFF944")), positions);
}

TEST(DecodingTest, RefusesDamagedLists) {
  // More entries than codes.
  EXPECT_THROW(Decode(ListMode::kRecord, 4, Hex("2A40")), StatusError);
  EXPECT_THROW(Decode(ListMode::kWord, 4, Hex("B68F")), StatusError);
  // A record that the partition does not have.
  EXPECT_THROW(Decode(ListMode::kRecord, 3, Hex("2A40"), 5), StatusError);
  // The list reaches record 7, one more than the partition has.
  EXPECT_THROW(Decode(ListMode::kWord, 3, Hex("3744AF"), 6), StatusError);
  // A group of three hits in a block of two.
  EXPECT_THROW(Decode(ListMode::kWord, 2, Bits("0 1 011 111")), StatusError);
  // A trailing hit that lies before the block that it follows.
  EXPECT_THROW(Decode(ListMode::kWord, 17, Hex("F428147FFFFC")), StatusError);
}

TEST(DecodingTest, ReadsThePerRecordTable) {
  const Bytes table = Hex("2A 94 08 11 40 3F E0");
  IndexDecompressorT decoder;
  decoder.SetDocumentWeightInfo(2, 1, 1.0027113F);
  decoder.StartDecompression({}, {.records = 2, .inlineList = table});
  const RecordWeight first = decoder.NextDocWeight(1).value();
  const RecordWeight second = decoder.NextDocWeight(0).value();
  EXPECT_EQ(std::tuple(first.wordCount, first.weight, second.wordCount), std::tuple(3, 1, 1));
  // 1.0027113 to the power of 255 is about 1.9946, and to 255.5 about 1.9973. The tolerance is
  // small enough to tell the two ways of reading this record apart.
  EXPECT_NEAR(second.weight, 1.9946, 0.0001);
  EXPECT_FALSE(decoder.NextDocWeight(0));

  // The table was read to its end, so decoding starts over; the weight settings stay in force.
  decoder.StartDecompression({}, {.records = 2, .inlineList = table});
  EXPECT_NEAR(decoder.GetTermCountAt(2).value().weight, 1.9973, 0.0001);
  EXPECT_FALSE(decoder.GetTermCount());
}

}  // namespace
}  // namespace zephrel
