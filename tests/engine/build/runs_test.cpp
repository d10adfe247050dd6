/*
 * Builds sorted runs from words, merges them and compares the resulting groups of key, counts and
 * entries. The fixture passes one set of work areas first to the builder and then to the merge, so
 * indexing must end before merging starts. Further tests write runs by hand to fix the estimates
 * of progress and the layout of the log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>

#include "engine/build/runs/merge.h"
#include "engine/build/runs/run_builder.h"
#include "engine/core/btree/key_compare.h"
#include "engine/zephrel.h"
#include "tests/engine/support/file_faults.h"
#include "tests/engine/support/test_index.h"

namespace zephrel {
namespace {

using testing::ElementsAre;
using testing::Pair;
using Result = RunBuilderT::Result;

// Each key with its occurrences, and then the numbers of its entries.
using Groups = std::vector<std::pair<std::string, std::vector<uint32_t>>>;

// A group is a length byte, the key, the counts and then the entries as numbers of four bytes.
// They are copied out because keys of any length leave them unaligned.
Groups ReadGroups(const Bytes& run) {
  Groups groups;
  for (size_t at = 0; at < run.size();) {
    const std::string_view key = KeyText(&run[at]);
    const auto counts = LoadNative<WordRecT>(&run[at += 1 + key.size()]);
    // The vector is filled with the occurrences, and the copy then overwrites all but the first
    // number.
    std::vector<uint32_t> numbers(1 + counts.entryBytes / 4, counts.occurrences);
    std::memcpy(&numbers[1], &run[at += sizeof counts], counts.entryBytes);
    at += counts.entryBytes;
    groups.emplace_back(key, numbers);
  }
  return groups;
}

class RunsTest : public testing::Test {
 protected:
  void Start(ListMode mode, uint32_t tableSize = 16384) {
    runs_ = std::make_unique<MFileT>();
    ASSERT_TRUE(runs_->Open(OpenMode::kCreate));
    builder_.emplace(tableSize, mode, areas_);
    // The builder writes into this file, so the file must be created first and outlive the
    // indexing.
    builder_->SetOutput(*runs_);
  }

  void Index(std::string_view key, uint32_t flags = 0) {
    // A full run has already taken the key and only needs to be written out. A full table, by
    // contrast, refuses the key, and this helper would drop it.
    if (builder_->IndexWord(Word(key), flags) == Result::kRunFull) builder_->EndIndexRun({});
  }

  // Gives the runs away to the merge, so Start must be called before anything more is indexed.
  Groups Merged() {
    builder_->EndIndexing({});
    int32_t status = kIxOk;
    MergeT merge(areas_);
    merge.MergeMergeFile(std::move(runs_), &progress_, 66, Status(&status));
    return ReadGroups(ReadFile(merge.GetOutputIndexFile()->Name()));
  }

  ScratchFolder folder_;
  std::vector<Bytes> memory_{3, Bytes(kWorkAreaSize)};
  // The areas point into the memory declared before them, which must not be resized while they are
  // in use.
  WorkAreas areas_ = {memory_[0], memory_[1], memory_[2]};
  std::unique_ptr<MFileT> runs_;
  std::optional<RunBuilderT> builder_;
  uint32_t progress_ = 0;
};

TEST_F(RunsTest, EachModeKeepsItsOwnEntries) {
  // Ha is indexed at 1.1 and 1.2, again at 1.2 and then at 2.1. Record mode keeps 4 occurrences
  // and records 1 and 2, word mode drops the repeated hit and has 3, and the last mode keeps the
  // counts 3 and 1. Hc, once per run, is stored as 1.1 although it comes in record 2.
  const std::pair<ListMode, Groups> kCases[] = {
      {ListMode::kRecord, {{"Ha", {4, 1, 2}}, {"Hb", {1, 1}}, {"Hc", {1, 1}}}},
      {ListMode::kWord, {{"Ha", {3, 1, 1, 1, 2, 2, 1}}, {"Hb", {1, 1, 2}}, {"Hc", {1, 1, 1}}}},
      {ListMode::kIdf, {{"Ha", {4, 1, 3, 2, 1}}, {"Hb", {1, 1, 1}}, {"Hc", {1, 1, 1}}}}};
  for (const auto& [mode, expected] : kCases) {
    Start(mode);
    Index("Ha");
    Index("Ha");
    Index("Hb", kIxWordSamePosition);
    Index("Ha", kIxWordSamePosition);
    EXPECT_TRUE(builder_->IncrementRecord({}));
    Index("Ha", kIxWordSamePosition);
    Index("Hc", kIxWordOncePerRun);
    Index("Hc", kIxWordOncePerRun);
    EXPECT_EQ(Merged(), expected);
  }
}

TEST_F(RunsTest, CountsSaturateButOccurrencesGoOn) {
  Start(ListMode::kIdf);
  for (int i = 0; i < 70000; ++i) Index("Ha");
  Index("Hb");
  EXPECT_FLOAT_EQ(builder_->CalculateDocumentWeight(), std::hypot(1 + std::log(49152), 1));
  // An entry's count stops at 49152, and the weight above uses that value too, but the key's
  // occurrences reach 70000.
  EXPECT_THAT(Merged()[0].second, ElementsAre(70000, 1, 49152));
}

TEST_F(RunsTest, RecordNumbersGoOnPastSixteenBitsAndEmptyRunsAreSkipped) {
  Start(ListMode::kRecord);
  for (uint32_t record = 1; record <= 3 * 65535; ++record) {
    // Record 65535 ends the first stretch of 65535 records and 131071 starts the third, so the
    // stretch between them has no words.
    if (record == 65535 || record == 2 * 65535 + 1) Index("Ha");
    builder_->IncrementRecord({});
  }
  EXPECT_THAT(Merged(), ElementsAre(Pair("Ha", ElementsAre(2, 65535, 131071))));
}

TEST_F(RunsTest, KeyRefusedByAFullTableKeepsItsPosition) {
  Start(ListMode::kWord, 2);
  // Goes up with each key that is taken, so it ends as the position that the refused key would
  // have had.
  uint32_t position = 1;
  while (builder_->IndexWord(Word(std::to_string(position)), 0) != Result::kTableFull) ++position;
  builder_->EndIndexRun({});
  Index("last");
  // The refused key took no position, so the next key gets the one that it would have had.
  EXPECT_THAT(Merged().back(), Pair("last", ElementsAre(1, 1, position)));
}

TEST_F(RunsTest, MergeOfMoreRunsThanOnePassTakesEqualsSortingInMemory) {
  Start(ListMode::kWord);
  std::mt19937 random(1);
  // The map compares bytes as unsigned and puts a prefix first, which is the order the merge must
  // produce, also for E9 and zero bytes.
  std::map<std::string, std::vector<uint32_t>> expected;
  for (uint32_t position = 1; runs_->RunCount() < 50; ++position) {
    // The keys differ at any length up to the longest, by zero bytes too.
    std::string key(random() % 4 == 0 ? random() % 253 : random() % 20, '\0');
    key += {"\0a\xE9"[random() % 3], "\0a\xE9"[random() % 3], '\0'};
    Index(key);
    // A new key starts with a single zero, the counter of occurrences, and each hit appends its
    // record and position behind it.
    std::vector<uint32_t>& numbers = expected.try_emplace(key, 1).first->second;
    numbers.insert(numbers.end(), {1, position});
    ++numbers[0];
  }
  EXPECT_TRUE(Merged() == Groups(expected.begin(), expected.end()));
  EXPECT_EQ(progress_, 66);
}

// Each pass estimates its own work and starts from where the passes before it left the progress.
TEST_F(RunsTest, MergeProgressIsEstimatedPassByPass) {
  // 43 runs of one entry of one key: 43 groups of 23 bytes. The first pass writes two groups, one
  // of 42 entries and one of 1, in 374 bytes, and the second pass one group of 43 in 359.
  constexpr uint32_t kRuns = 43;
  runs_ = std::make_unique<MFileT>();
  ASSERT_TRUE(runs_->Open(OpenMode::kCreate));
  for (uint32_t record = 1; record <= kRuns; ++record) {
    const RunEntry entry = {record, 1};
    runs_->BeginIndexRun();
    ASSERT_TRUE(runs_->WriteWord(Hex("02 4861").data()) &&
                runs_->WriteWordRec({1, sizeof entry, 1}) &&
                runs_->WriteBlock({reinterpret_cast<const uint8_t*>(&entry), sizeof entry}) &&
                runs_->EndIndexRun({}));
  }
  ASSERT_EQ(runs_->GetDataFileLength(), 989);
  ASSERT_TRUE(runs_->Close());

  // A pass ends by deleting the two files of its input.
  std::vector<uint32_t> atPassEnds;
  int32_t status = kIxOk;
  MergeT merge(areas_);
  {
    const FileFaults watch([&](std::string_view call) {
      // Progress is noted at each deletion, so every pass shows up twice in the list.
      if (call == "unlink") atPassEnds.push_back(progress_);
      return false;
    });
    merge.MergeMergeFile(std::move(runs_), &progress_, 66, Status(&status));
  }
  // 66 x 374 / 989 after the first pass; then 24 + 42 x (374 + 359) / (374 + 374).
  EXPECT_THAT(atPassEnds, ElementsAre(24, 24, 65, 65));
  EXPECT_EQ(progress_, 66);
  EXPECT_EQ(ReadGroups(ReadFile(merge.GetOutputIndexFile()->Name()))[0].second.size(),
            1 + 2 * kRuns);
}

TEST_F(RunsTest, SafeModeLogsEachRunUnderAlternatingHeaders) {
  MFileT runs(true);
  ASSERT_TRUE(runs.Open(OpenMode::kCreate));
  for (const uint32_t value : {7, 8}) {
    runs.BeginIndexRun();
    ASSERT_TRUE(runs.WriteWord(Hex("02 4861").data()) && runs.EndIndexRun({value, 0, 0, 9}));
  }
  const Bytes bytes = ReadFile(runs.GetLogFile()->Name());
  ASSERT_EQ(bytes.size(), 400);
  const auto log = LoadNative<std::array<uint32_t, 26>>(bytes.data());
  // The two stamps are not known in advance, so they are read from the log. The test fixes only
  // their order and that each appears twice in its header.
  const uint32_t a = log[1], b = log[7];
  EXPECT_LT(a, b);
  // After two headers of six numbers, each run has seven: where it starts, its 3 bytes, a 1 and
  // the four values given at its end. The second run starts at 3.
  EXPECT_EQ(log, (std::array<uint32_t, 26>{0, a, 0, 0, a, 0, 0, b, 1, 0, b, 0,  // The headers.
                                           0, 3, 1, 7, 0, 0, 9, 3, 3, 1, 8, 0, 0, 9}));
  // The 26 numbers take 104 bytes, and filler text follows them.
  EXPECT_EQ(AsText(bytes).substr(104, 8), "Zub Zub ");
}

}  // namespace
}  // namespace zephrel
