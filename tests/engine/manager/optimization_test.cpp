/*
 * Merges partitions of small indexes and checks what the index holds afterwards. A merge takes two
 * steps: ixOptimizeIndex or ixPerformOptimization merges a span of partitions, and
 * ixEndOptimization, called through End, puts the result in their place. Some tests add, delete or
 * undelete records between the two steps, to see what the second one keeps or refuses. Several
 * then reopen the index before they compare its contents. The last test needs no index, since it
 * checks only how the span is chosen.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>

#include "engine/core/api/handles.h"
#include "tests/engine/support/index_contents.h"

namespace zephrel {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

// The word count is blanked, since a merge also counts the words that it drops.
Bytes LastPartition(const TestIndex& index) {
  const PartitionReaderT& reader = *index.Manager()->Readers().back();
  Bytes bytes(reader.Header().length);
  reader.File().ReadAt(reader.Start(), bytes);
  // The count takes bytes 66 to 69, measured from the start of the partition and not of the file.
  std::fill_n(&bytes[66], 4, 0);
  return bytes;
}

// Keeps the first occurrence of each word, in order and with a space after it: "b a b" becomes "b
// a ".
std::string WithoutRepeatedWords(const std::string& text) {
  std::istringstream words(text);
  std::set<std::string> seen;
  std::string kept;
  for (std::string word; words >> word;) kept += seen.insert(word).second ? word + " " : "";
  return kept;
}

class OptimizationTest : public testing::Test {
 protected:
  // Hands back the status instead of expecting success, so that a test can also ask for a refusal.
  // The merged partition goes to the given name in the scratch folder.
  int32_t End(const TestIndex& index, const std::string& name = "merged") {
    return StatusOf(ixEndOptimization, index.Manager(), folder_.Path(name).c_str(),
                    kIxDeleteMergedPartitions);
  }

  // The count is taken from the end of the index: 2 out of three partitions means the second and
  // the third.
  void Optimize(const TestIndex& index, uint32_t count) {
    Call(ixOptimizeIndex, index.Manager(), count);
    EXPECT_EQ(End(index), kIxOk);
  }

  ScratchFolder folder_;
};

class EveryIndexTest : public OptimizationTest,
                       public testing::WithParamInterface<std::tuple<uint32_t, uint32_t, bool>> {
 protected:
  IndexShape Shape() const {
    const auto [type, storage, fixed] = GetParam();
    if (fixed) return {type, {storage, kIxParamFixedRecordData, kIxParamFixedRecordId}, 1500};
    return {
        type,
        {storage, kIxParamVariableRecordData, kIxParamVariableRecordId, kIxParamRelevanceMode1}};
  }
};

// Equal bytes give equal answers to every query, ranked or not.
TEST_P(EveryIndexTest, MergedPartitionEqualsOneBuiltFromTheSurvivors) {
  TestIndex index(folder_, Shape());
  Records survivors;
  uint32_t record = 0;
  // The middle partition holds only record 101, and 101 % 7 is 3, so the merge also meets a
  // partition that has no survivors.
  for (const int count : {100, 1, 50}) {
    Records records = RandomRecords(count, count, 350, 1500);
    for (std::string& text : records) {
      // A record list cannot tell how many of a word's hits went with a deleted record.
      if (Shape().type == kIxRecordIndex) text = WithoutRepeatedWords(text);
      // Records 3, 10, 17 and so on up to 150 are deleted, 22 of the 151. The text is a reference
      // into the batch, so the index and the survivors get the same wording.
      ++record % 7 == 3 ? index.Delete({record}) : survivors.push_back(text);
    }
    index.Add(records);
  }
  Optimize(index, 3);
  index.ReopenAbandoned();
  EXPECT_EQ(Call(ixGetNumberOfRecordsDeleted, index.Manager()), 0);
  EXPECT_EQ(index.Manager()->NumPartitions(), 1);
  EXPECT_THAT(folder_.TemporaryFiles(), ElementsAre());

  TestIndex fresh(folder_, Shape(), "fresh");
  fresh.Add(survivors);
  // Comparing inside EXPECT_TRUE keeps a failure from printing both partitions byte by byte.
  EXPECT_TRUE(LastPartition(index) == LastPartition(fresh));

  index.Add({"late"});
  index.Reopen();
  // The 129 survivors are numbered from 1 without gaps, so the added record must be 130 and its
  // hit "130.1".
  EXPECT_EQ(HitsOf(index, "late"), std::to_string(survivors.size() + 1) + ".1");
}

INSTANTIATE_TEST_SUITE_P(
    , EveryIndexTest,
    testing::Combine(testing::Values(kIxRecordIndex, kIxWordIndex, kIxIdfIndex),
                     testing::Values(kIxParamSingleFile, kIxParamDistributed), testing::Bool()));

// Records 1 and 3 hold the word, while 2 and 4 hold only the numbers 10 and 20. Deleting record 1
// turns 4 into 3, and the range from 15 leaves out the 10, so record 3 is the one hit.
TEST_F(OptimizationTest, NumbersSurviveAndSoDoesALastRecordWithoutWords) {
  TestIndex index(folder_);
  for (const uint32_t value : {10, 20}) {
    ::IndexerT* indexer = index.Feed({"a"});
    Call(ixIncrementRecord, indexer, nullptr);
    Call(ixIndexNumber, indexer, Hex("66").data(), 1, value);
    Call(ixEndIndexingSession, index.Manager(), indexer, nullptr, 100);
  }
  index.Delete({1});
  Optimize(index, 2);
  ::QueryVectorBaseT* hits = Call(ixProcessQuery, index.Manager(), nullptr, "#0x66.15 - 99#");
  uint32_t record = 0, other = 0;
  Call(ixVectorCurrentHit, hits, &record, &other, &other, &other);
  Call(ixDeleteResultVector, hits);
  EXPECT_EQ(record, 3);
  const auto table = index.Manager()->Readers()[0]->GetTermCounts();
  // A number is counted like a word, which gives the last record a count of 1 although no word was
  // fed to it.
  EXPECT_EQ(table->NextDocWeight(3).value().wordCount, 1);
}

// Records 1 and 2 hold w, 3 and 4 hold x, 5 and 6 hold y. Merging the last two partitions drops
// record 3, so 4, 5 and 6 become 3, 4 and 5. Record 1 lies before the span and is still marked as
// deleted, with its hit in the list.
TEST_F(OptimizationTest, PartitionsAroundTheSpanKeepTheirDeletions) {
  for (const uint32_t storage : {kIxParamSingleFile, kIxParamDistributed}) {
    TestIndex index(folder_, {.params = {storage}});
    fs::permissions(index.Path(), fs::perms(0640));
    for (const char* word : {"w", "x", "y"}) index.Add({word, word});
    index.Delete({1, 3});
    Call(ixOptimizeIndex, index.Manager(), 2);
    // This partition arrives while the merge is pending. End has to keep it behind the merged one
    // and shift its numbers by one, so the deleted record 8 shows up as 7.
    index.Add({"z", "z"});
    index.Delete({8});
    EXPECT_EQ(End(index), kIxOk);
    index.ReopenAbandoned();
    EXPECT_EQ(Contents(index),
              "w 2 2: 1.1 2.1\nx 1 1: 3.1\ny 2 2: 4.1 5.1\nz 2 2: 6.1 7.1\n"
              "1 deleted\n2\n3\n4\n5\n6\n7 deleted\n");
    // Only the two records with z were added outside the merge.
    EXPECT_EQ(ixGetNumberOfUnoptimizedInsertions(index.Manager()), 2);
    EXPECT_EQ(fs::status(index.Path()).permissions(), fs::perms(0640));
  }
  // The distributed round runs last. Its p2 and p3 went into the merged file and are gone, while
  // p1 and p4 stay.
  EXPECT_THAT(folder_.Files(), ElementsAre("index", "merged", "p1", "p4"));
}

TEST_F(OptimizationTest, SpanWithoutSurvivorsDisappears) {
  for (const uint32_t storage : {kIxParamSingleFile, kIxParamDistributed}) {
    TestIndex index(folder_, {.params = {storage}});
    index.Add({"a"});
    index.Add({"b"});
    index.Delete({1, 2});
    // That nothing is left is a status of its own and no failure: End still has to run, and it
    // removes the span.
    EXPECT_EQ(StatusOf(ixPerformOptimization, index.Manager(), false), kIxNothingLeft);
    EXPECT_EQ(End(index), kIxOk);
    index.Reopen();
    EXPECT_EQ(Contents(index), "");
    index.Add({"c"});
    index.Reopen();
    EXPECT_EQ(Contents(index), "c 1 1: 1.1\n1\n");
  }
}

// Only record 2, whose text is empty, survives. It keeps its place and its empty data, and a query
// for the former word yields a null vector.
TEST_F(OptimizationTest, SurvivorsWithoutWordsAnswerNoHits) {
  TestIndex index(folder_, {.params = {kIxParamVariableRecordData}});
  index.Add({"a", ""});
  index.Add({"a"});
  index.Delete({1, 3});
  Optimize(index, 2);
  EXPECT_EQ(Call(ixProcessQuery, index.Manager(), nullptr, "0x61"), nullptr);
  EXPECT_EQ(Contents(index), "1 data=\n");
}

TEST_F(OptimizationTest, ResultThatWouldLoseDataIsRefused) {
  TestIndex index(folder_, {.params = {kIxParamDistributed}});
  index.Add({"a"});
  index.Add({"b"});
  const std::string before = Contents(index);
  index.Delete({1});
  Call(ixOptimizeIndex, index.Manager(), 2);
  // The merge has already dropped record 1, so ending it now would lose a record that is wanted
  // again. End refuses, and a new merge can be started afterwards.
  Call(ixUnDeleteRecordNum, index.Manager(), 1);
  EXPECT_EQ(End(index), kIxGeneralError);
  // Both names belong to files in use, the second being the index itself under another spelling.
  for (const char* name : {"p1", "./index"}) {
    Call(ixOptimizeIndex, index.Manager(), 2);
    EXPECT_EQ(End(index, name), kIxFileExists);
  }
  index.Reopen();
  EXPECT_EQ(Contents(index), before);
}

TEST_F(OptimizationTest, DamagedSourcePartitionIsAnError) {
  constexpr size_t kLeaf = 650;
  const struct {
    // The offsets count from the start of p1 as the two records below produce it, so other sample
    // words would call for other offsets. In the leaf, offset 3 is the letter of the first key: 7A
    // makes it a z, which sorts after the b that follows.
    size_t offset;
    const char* bytes;
    int32_t status;
  } kCases[] = {
      {6, "0003", kIxCorrupt},          // The list mode is not the index's.
      {128, "00000001", kIxReadError},  // A list goes past the last record.
      {128, "00100000", kIxCorrupt},    // There are more records than weights.
      {205, "08", kIxCorrupt},          // The partition alone has record data.
      {kLeaf + 3, "7A", kIxCorrupt},    // The keys are out of order.
      {kLeaf + 5, "EC", kIxReadError},  // One list has another mode.
  };
  for (const auto& damage : kCases) {
    TestIndex index(folder_, {.params = {kIxParamDistributed}});
    index.Add({"a", "b"});
    index.Add({"c"});
    Bytes partition = ReadFile(folder_.Path("p1"));
    std::ranges::copy(Hex(damage.bytes), &partition[damage.offset]);
    WriteFile(folder_.Path("p1"), partition);
    // The damage was written behind the back of an open index, so it is opened again before the
    // merge.
    index.Reopen();
    EXPECT_EQ(StatusOf(ixOptimizeIndex, index.Manager(), 2), damage.status) << damage.offset;
    EXPECT_THAT(folder_.TemporaryFiles(), ElementsAre());
  }
}

// A big optimisation picks the first partition, for its deletions. A single-file index can only
// rewrite its tail, so there the span reaches the last partition.
TEST_F(OptimizationTest, SingleFileSpanIsExtendedToTheLastPartition) {
  // Half of the first partition is deleted. The distributed index rewrites that one alone and
  // keeps three, while the contents come out the same for both kinds.
  for (const auto& [storage, partitions] :
       {std::pair(kIxParamSingleFile, 1), std::pair(kIxParamDistributed, 3)}) {
    TestIndex index(folder_, {.params = {storage}});
    index.Add({"a", "b"});
    index.Add({"c"});
    index.Add({"d"});
    index.Delete({1});
    Call(ixPerformOptimization, index.Manager(), true);
    EXPECT_EQ(End(index), kIxOk);
    index.Reopen();
    EXPECT_EQ(index.Manager()->NumPartitions(), partitions);
    EXPECT_EQ(Contents(index), "b 1 1: 1.1\nc 1 1: 2.1\nd 1 1: 3.1\n1\n2\n3\n");
  }
}

TEST_F(OptimizationTest, IsNeededUntilThereIsNothingToGain) {
  TestIndex index(folder_);
  EXPECT_EQ(StatusOf(ixIndexNeedsBigOptimization, index.Manager()), kIxIndexEmpty);
  index.Add({"a"});
  index.Add({"b"});
  EXPECT_TRUE(Call(ixIndexNeedsLittleOptimization, index.Manager()));
  EXPECT_TRUE(Call(ixIndexNeedsBigOptimization, index.Manager()));
  // The second round starts from an index that is already merged, and it has to succeed as well.
  for (int round = 0; round < 2; ++round) {
    Call(ixPerformOptimization, index.Manager(), true);
    EXPECT_EQ(End(index), kIxOk);
    EXPECT_FALSE(Call(ixIndexNeedsLittleOptimization, index.Manager()));
  }
  Call(ixEndRetrievalSession, index.Manager());
  EXPECT_EQ(StatusOf(ixIndexNeedsLittleOptimization, index.Manager()), kIxNotReadyForSearching);
}

TEST(OptimizationBoundsTest, ChoosesTheLongestSpanThatIsSmallEnough) {
  // Four entries of 10 and one of kLarge fit a big span but not a little one. Two of kHuge add up
  // to 4,294,000,000, which still fits 32 bits but is too much for any span.
  constexpr uint32_t kLarge = 100'000'000, kHuge = 2'147'000'000;
  // Between spans of equal length the smaller total wins, 20 against 200,010, and on a tie the
  // later span. For a big run a third figure of 11 against 100 singles out its partition, where 10
  // does not.
  const struct {
    std::vector<PartitionFacts> partitions;
    bool big;
    std::vector<uint32_t> span;
  } kCases[] = {
      {{{40000}, {50000}, {900000}}, false, {0, 2}},
      {{{10}, {10}, {kLarge}, {10}, {10}}, false, {3, 4}},
      {{{10}, {10}, {kLarge}, {200000}, {10}}, false, {0, 1}},
      {{{10}, {10}, {kLarge}, {10}, {10}}, true, {0, 4}},
      {{{10, 100, 10}, {10, 100, 11}}, true, {1, 1}},
      {{{10, 100, 10}, {10, 100, 11}}, false, {0, 1}},
      {{{kHuge}, {kHuge}}, true, {}},
  };
  for (const auto& example : kCases) {
    const auto span = GetOptimizationBounds(example.partitions, example.big);
    // No span becomes an empty vector, so one comparison covers both outcomes. The last index is
    // inclusive.
    EXPECT_EQ(span ? std::vector({span->first, span->Last()}) : std::vector<uint32_t>(),
              example.span);
  }
}

}  // namespace
}  // namespace zephrel
