// Each kind of index keeps what it holds when it is closed and opened again.

#include <gtest/gtest.h>

#include <tuple>

#include "tests/engine/support/index_contents.h"
#include "tests/engine/support/sample_index.h"

namespace zephrel {
namespace {

// Runs once for each pairing of index type and storage. The records carry data and identifiers of
// variable length, so Contents shows both.
class ReopeningTest : public testing::TestWithParam<std::tuple<uint32_t, uint32_t>> {
 protected:
  IndexShape Shape() const {
    const auto [type, storage] = GetParam();
    return {type, {storage, kIxParamVariableRecordData, kIxParamVariableRecordId}};
  }
};

// Returns the records whose number n lies in the range, both ends included.
Numbers FindNumbers(const TestIndex& index, const std::string& range) {
  return RecordsOf(TakeHits(
      Call(ixProcessQuery, index.Manager(), nullptr, ShortForm("#n." + range + "#").c_str())));
}

TEST_P(ReopeningTest, WordsNumbersDataIdentifiersAndDeletionsSurvive) {
  const ScratchFolder folder;
  TestIndex index(folder, Shape());
  index.Add({"r1 a b #n.5", "r2 b b"});
  index.Add({"r3 a #n.7"});
  index.Add({"r4 c a", "r5 #n.6 =c"});
  index.Delete({2, 4});
  const std::string before = Contents(index);
  // Makes sure that the text used for comparison really shows deletions, identifiers and data,
  // since two empty texts would be equal too.
  ASSERT_NE(before.find("2 deleted id=r2 data=r2 b b\n"), std::string::npos) << before;

  index.Reopen();
  EXPECT_EQ(Contents(index), before);
  EXPECT_EQ(FindNumbers(index, "5 - 6"), (Numbers{1, 5}));
  EXPECT_EQ(Call(ixGetNumberOfRecordsDeleted, index.Manager()), 2);
  uint32_t record = 0;
  // The identifier is passed in hexadecimal: 0x7233 is "r3", the third record.
  Call(ixFindRecordID, index.Manager(), "0x7233", &record);
  EXPECT_EQ(record, 3);

  index.Add({"r6 a #n.6"});
  index.Reopen();
  EXPECT_EQ(FindNumbers(index, "6 - 6"), (Numbers{5, 6}));
  // Deleted records keep their numbers until a merge, so the sixth record added is 6 although two
  // are gone.
  EXPECT_EQ(HitsOf(index, "r6"), "6.1");
}

INSTANTIATE_TEST_SUITE_P(
    , ReopeningTest,
    testing::Combine(testing::Values(kIxRecordIndex, kIxWordIndex, kIxIdfIndex),
                     testing::Values(kIxParamSingleFile, kIxParamDistributed)));

}  // namespace
}  // namespace zephrel
