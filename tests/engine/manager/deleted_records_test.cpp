/*
 * Follows deleted record numbers from the set in memory to the list in the index file and back.
 * The first test drives the set alone, and the others go through the index calls and reopen the
 * index, so that what they see has been stored and loaded again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/format/record_deleter.h"
#include "tests/engine/support/test_index.h"

namespace zephrel {
namespace {

using testing::ElementsAre;

TEST(DeletedRecordsTest, CompactionClosesTheGapsOfASpan) {
  constexpr uint32_t kFar = 1 << 26;
  ZephrelRecordDeleterT deleted;
  deleted.UnDeleteRecordNum(7);
  EXPECT_FALSE(deleted.Changed());
  deleted.DeleteRecordNums(std::vector<uint32_t>{3, 10, 10, 50, 51, 64, kFar, 0xFFFFFFFF});
  // The end of a counted range is excluded: 10 and 50 count here, but 51 does not.
  EXPECT_EQ(deleted.GetDeletedRecordCount(10, 51), 2);
  EXPECT_EQ(deleted.GetDeletedRecordCount(11, 50), 0);
  EXPECT_EQ(deleted.GetDeletedRecordCount(3, 65), 5);
  EXPECT_EQ(deleted.GetDeletedRecordCount(64, 0xFFFFFFFF), 2);
  EXPECT_EQ(deleted.GetDeletedRecordCount(0, 0xFFFFFFFF), 6);
  // Here both ends belong to the span. Records 10 and 50 go, and each later number moves down by
  // those two, so 51 becomes 49 and 64 becomes 62.
  deleted.CompactDeletedRecordNumbers(10, 50);
  EXPECT_THAT(deleted.DeletedRecords(), ElementsAre(3, 49, 62, kFar - 2, 0xFFFFFFFD));
  EXPECT_FALSE(deleted.IsRecordDeleted(64));
}

TEST(DeletedRecordsTest, SurviveReopeningAsTheListGrowsAndShrinks) {
  const ScratchFolder folder;
  TestIndex index(folder);
  const auto reopened = [&] {
    index.Reopen();
    std::vector<uint32_t> records(Call(ixGetNumberOfRecordsDeleted, index.Manager()));
    Call(ixOutputDeletedRecords, index.Manager(), records.data());
    return records;
  };
  EXPECT_EQ(StatusOf(ixDeleteRecordNum, index.Manager(), 0), kIxBadParameter);
  // A record may be deleted before the index has any records.
  index.Delete({2});
  EXPECT_THAT(reopened(), ElementsAre(2));
  index.Add({"a", "b", "c"});
  index.Delete({3, 1});
  EXPECT_THAT(reopened(), ElementsAre(1, 2, 3));
  // Reopening without a change in between must keep the list as it is.
  EXPECT_THAT(reopened(), ElementsAre(1, 2, 3));
  const uint32_t back[] = {1, 3};
  Call(ixUnDeleteRecordNums, index.Manager(), back, 2);
  EXPECT_THAT(reopened(), ElementsAre(2));
  // One record replaces another, so the list keeps its length and only its content shows that it
  // has to be stored.
  Call(ixUnDeleteRecordNum, index.Manager(), 2);
  index.Delete({1});
  EXPECT_THAT(reopened(), ElementsAre(1));
  Call(ixUnDeleteRecordNum, index.Manager(), 1);
  EXPECT_THAT(reopened(), ElementsAre());
}

// A record read from the list beyond those on line brings 4096 on line at first, and then doubles
// them. The set then holds as many records as are on line, which is what ixOutputDeletedRecords
// answers.
TEST(DeletedRecordsTest, ReadingTheListDoublesTheRecordsOnLine) {
  const ScratchFolder folder;
  TestIndex index(folder);
  index.Delete({5, 5000, 9000});
  std::vector<uint32_t> records(3);
  EXPECT_EQ(Call(ixOutputDeletedRecords, index.Manager(), records.data()), 9000);
  index.Reopen();
  // Record 5 brings 4096 on line, 5000 doubles them to 8192 and 9000 to 16384.
  EXPECT_EQ(Call(ixOutputDeletedRecords, index.Manager(), records.data()), 16384);
  EXPECT_THAT(records, ElementsAre(5, 5000, 9000));
}

}  // namespace
}  // namespace zephrel
