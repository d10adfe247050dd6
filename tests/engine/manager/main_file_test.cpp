/*
 * Checks the main index file byte by byte, and the statuses that index calls give for damaged
 * files, read-only indexes and calls out of turn. The fixture reads and patches the file by its
 * path while the index object may be open, so a test reopens the index where a change must first
 * reach the file or be noticed. In a single-file index, 4096 blanks and a magic come first, then
 * two copies of the header, the partitions and the deleted list.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <utility>

#include "engine/core/api/handles.h"
#include "tests/engine/support/file_faults.h"
#include "tests/engine/support/test_index.h"

namespace zephrel {
namespace {

using testing::ElementsAre;

// Places in the file.
constexpr size_t kFirstCopy = 4100;
// A header copy takes 240 bytes, so the second starts at 4100 + 240 and the body at 4340 + 240.
constexpr size_t kSecondCopy = 4340;
constexpr size_t kBody = 4580;
constexpr size_t kPartitionCount = kFirstCopy + 4;
constexpr size_t kState = kFirstCopy + 52;

Bytes Slice(const Bytes& bytes, size_t offset, size_t count) {
  // Both ends go through at(), so a slice that leaves the file throws instead of reading past it.
  // The count must be at least 1.
  return {&bytes.at(offset), &bytes.at(offset + count - 1) + 1};
}

class MainFileTest : public testing::Test {
 protected:
  // Reads the file anew each time, so it shows what has been written and not what the index holds
  // in memory.
  uint32_t LongAt(size_t offset) {
    return LoadBigEndian<uint32_t>(Slice(ReadFile(index_.Path()), offset, 4).data());
  }

  // The first and last partition, their end, the deleted list and the end of the file.
  std::vector<uint32_t> Offsets() {
    std::vector<uint32_t> offsets;
    // The fields are 8 bytes apart and only 4 bytes of each are read, at 12, 20, 28, 36 and 44
    // from the start of the header.
    for (size_t field = 0; field < 5; ++field)
      offsets.push_back(LongAt(kFirstCopy + 12 + 8 * field));
    return offsets;
  }

  // Overwrites bytes in place. The patch has to end within the file, whose length stays the same.
  void Patch(size_t offset, const Bytes& patch) {
    Bytes bytes = ReadFile(index_.Path());
    std::ranges::copy(patch, &bytes.at(offset));
    WriteFile(index_.Path(), bytes);
  }

  ScratchFolder folder_;
  TestIndex index_{folder_};
};

TEST_F(MainFileTest, NewIndexIsBlanksAMagicAndTwoEqualHeaders) {
  const std::string path = folder_.Path("new");
  Call(ixCreateIndex, index_.Manager(), path.c_str(), kIxWordIndex);
  const Bytes file = ReadFile(path);
  ASSERT_EQ(file.size(), kBody);
  EXPECT_EQ(Slice(file, 0, 4096), Bytes(4096, ' '));
  EXPECT_EQ(Slice(file, 4096, 4), Hex("D8BE8174"));
  EXPECT_EQ(Slice(file, kFirstCopy, 240), Slice(file, kSecondCopy, 240));
  // A header begins and ends with the same number. A copy that was only partly written shows up by
  // the two being different.
  EXPECT_EQ(Slice(file, kFirstCopy, 4), Slice(file, kFirstCopy + 236, 4));
  EXPECT_EQ(Slice(file, kPartitionCount, 48), Bytes(48, 0));
  EXPECT_EQ(Slice(file, kState, 8), Hex("00000002 00000002"));
  // The time of creation, with ten minutes of tolerance for a slow run or a clock that is
  // adjusted.
  EXPECT_NEAR(LoadBigEndian<uint32_t>(&file[kFirstCopy + 60]), time(nullptr), 600);
  EXPECT_EQ(Slice(file, kFirstCopy + 68, 4), Hex("00000801"));
  EXPECT_EQ(Slice(file, kFirstCopy + 72, 164), Bytes(164, 0));

  // Relevance mode 2 is for the types whose lists count a word's occurrences in a record.
  for (const auto& [type, options] :
       {std::pair(kIxRecordIndex, "00000001"), std::pair(kIxIdfIndex, "00000801")}) {
    // The path already has an index, which each creation replaces.
    Call(ixCreateIndex, index_.Manager(), path.c_str(), type);
    EXPECT_EQ(Slice(ReadFile(path), kFirstCopy + 68, 4), Hex(options)) << type;
  }
}

TEST_F(MainFileTest, PartitionsFollowOneAnotherAndTheDeletedListFollowsThem) {
  // Feed leaves its session open. Aborting it on an empty index keeps the state at 2, whereas the
  // same on an index with a partition below turns 1 into 3.
  ixAbortIndexingSession(index_.Feed({"a"}));
  EXPECT_EQ(LongAt(kState), 2);
  index_.Add({"a", "b"});
  // The length of a partition stands 646 bytes after its start, so this is where the next one
  // begins.
  const uint32_t second = kBody + LongAt(kBody + 646);
  // With one partition the first and the last are the same. An empty deleted list still takes 12
  // bytes: its magic, a 1 and the count 0.
  EXPECT_THAT(Offsets(), ElementsAre(kBody, kBody, second, second, second + 12));
  EXPECT_EQ(LongAt(kState), 1);
  ixAbortIndexingSession(index_.Feed({"a"}));
  EXPECT_EQ(LongAt(kState), 3);

  index_.Delete({9, 3});
  index_.Reopen();
  // The list is stored in ascending order, whatever the order of deletion. Two records make it 12
  // + 2 * 4 = 20 bytes long.
  EXPECT_EQ(Slice(ReadFile(index_.Path()), second, 20),
            Hex("AB12CD34 00000001 00000002 00000003 00000009"));
  // The new partition starts where the list was, so the list has to be written again behind it.
  index_.Add({"c"});
  const uint32_t end = second + LongAt(second + 646);
  EXPECT_THAT(Offsets(), ElementsAre(kBody, second, end, end, end + 20));
  EXPECT_EQ(ReadFile(index_.Path()).size(), end + 20);
  EXPECT_EQ(LongAt(kPartitionCount), 2);
  EXPECT_EQ(LongAt(kFirstCopy + 48), 2);
  EXPECT_THAT(folder_.TemporaryFiles(), ElementsAre());
}

TEST_F(MainFileTest, OverlappingSessionsAreBothCounted) {
  ::IndexerT* first = index_.Feed({"a"});
  // This session starts and ends while the first is still open. Ending the first must add its
  // record to these two and not go by the count from when it began.
  index_.Add({"b", "c"});
  Call(ixEndIndexingSession, index_.Manager(), first, nullptr, 100);
  EXPECT_EQ(index_.Manager()->RecordCount(), 3);
  index_.Reopen();
  EXPECT_EQ(index_.Manager()->RecordCount(), 3);
  EXPECT_EQ(ixGetNumberOfUnoptimizedInsertions(index_.Manager()), 1);
}

TEST_F(MainFileTest, TornFirstCopyGivesWayToTheSecondAndIsRepaired) {
  index_.Add({"a"});
  // The new leading number no longer matches the one at the end of this copy. Its partition count
  // of 0 would also make the record vanish if the copy were believed.
  Patch(kFirstCopy, Hex("00000001 00000000"));
  index_.Reopen();
  EXPECT_EQ(index_.Manager()->RecordCount(), 1);
  // Even a session without words that is aborted writes the header, and with it both copies.
  ixAbortIndexingSession(index_.Feed({}));
  const Bytes file = ReadFile(index_.Path());
  EXPECT_EQ(Slice(file, kFirstCopy, 240), Slice(file, kSecondCopy, 240));
}

TEST_F(MainFileTest, DamageIsReportedByOpeningOrLoading) {
  index_.Add({"a"});
  index_.Add({"b"});
  index_.Delete({1});
  index_.Reopen();
  const Bytes sound = ReadFile(index_.Path());
  const size_t list = Offsets()[3];
  // Opening reads the header and the deleted list, while the partitions are looked at only on
  // loading. Where opening already fails, the loading status is left out and not checked. For
  // instance, 0x801 is 2049 partitions, one above the limit, and 0x10 puts the first partition
  // among the blanks. As a deleted record 0 is refused, but 0xFFFFFFFF is a valid number.
  const struct {
    size_t offset;
    const char* bytes;
    int32_t opening;
    int32_t loading;
  } kCases[] = {
      {4096, "00", kIxCorrupt},
      {kPartitionCount, "00000801", kIxCorrupt},
      {kFirstCopy + 12, "00000010", kIxCorrupt},
      {list, "00", kIxCorrupt},
      {list + 8, "7FFFFFFF", kIxReadError},
      {list + 12, "00000000", kIxCorrupt},
      {list + 12, "FFFFFFFF", kIxOk, kIxOk},
      {kBody + 646, "00000000", kIxOk, kIxCorrupt},  // The partition's length.
      {kBody + 646, "7FFFFFFF", kIxOk, kIxCorrupt},
      {kBody + 62, "7FFFFFFF", kIxOk, kIxCorrupt},   // The length of its word data.
      {kBody + 128, "FFFFFFFF", kIxOk, kIxCorrupt},  // Its record count.
  };
  for (const auto& damage : kCases) {
    SCOPED_TRACE(damage.offset);
    // Each case starts from the sound file, so that damage does not add up.
    WriteFile(index_.Path(), sound);
    Patch(damage.offset, Hex(damage.bytes));
    ::IndexManagerT manager;
    ASSERT_EQ(StatusOf(ixOpenIndexReadOnly, &manager, index_.Path().c_str()), damage.opening);
    if (damage.opening != kIxOk) continue;
    EXPECT_EQ(StatusOf(ixStartRetrievalSession, &manager), damage.loading);
    // The second attempt must fail in the same way, so a failed load may not leave anything behind
    // that passes for a loaded index.
    EXPECT_EQ(StatusOf(ixStartRetrievalSession, &manager), damage.loading);
  }
}

// Whether it was asked for, or the file could not be opened for writing, a read-only index refuses
// every change that it could not keep, and says what it holds.
TEST_F(MainFileTest, ReadOnlyIndexRefusesChangesAndIsNeverWritten) {
  index_.Add({"a", "b", "c"});
  index_.Delete({2});
  index_.Reopen();
  ::IndexManagerT* const manager = index_.Manager();
  // Closed before the bytes are taken, so that the comparison starts from a finished file.
  Call(ixCloseIndex, manager);
  const Bytes before = ReadFile(index_.Path());
  const std::function<void()> opens[] = {
      [&] {
        Call(ixOpenIndexReadOnly, manager, index_.Path().c_str());
        // A reload must not make the index writable.
        Call(ixReloadIndex, manager);
      },
      [&] {
        bool refused = false;
        // Only the first open fails, and the next one succeeds, so ixOpenIndex has to fall back to
        // reading. The faults end with this function and do not touch the calls below.
        const FileFaults faults(
            [&](std::string_view call) { return call == "open" && !std::exchange(refused, true); });
        Call(ixOpenIndex, manager, index_.Path().c_str());
        ASSERT_TRUE(refused);
      },
  };
  const uint32_t records[] = {1, 2};
  for (const auto& open : opens) {
    open();
    EXPECT_EQ(StatusOf(ixStartIndexingSession, manager), kIxReadOnly);
    Call(ixStartRetrievalSession, manager);
    EXPECT_EQ(StatusOf(ixDeleteRecordNum, manager, 1), kIxReadOnly);
    EXPECT_EQ(StatusOf(ixUnDeleteRecordNum, manager, 2), kIxReadOnly);
    EXPECT_EQ(StatusOf(ixDeleteRecordNums, manager, records, 2), kIxReadOnly);
    EXPECT_EQ(StatusOf(ixUnDeleteRecordNums, manager, records, 2), kIxReadOnly);
    // Record 2 is still the only one deleted, so the refused calls changed nothing in memory
    // either, not even for part of a batch.
    EXPECT_EQ(Call(ixGetNumberOfRecordsDeleted, manager), 1);
    EXPECT_FALSE(Call(ixIsRecordDeleted, manager, 1));
    EXPECT_TRUE(Call(ixIsRecordDeleted, manager, 2));
    Call(ixCloseIndex, manager);
    EXPECT_EQ(ReadFile(index_.Path()), before);
  }
}

TEST_F(MainFileTest, AnIndexOpenedWithoutFollowingLinksIsReadOnlyAndStaysUnlinked) {
  index_.Add({"a"});
  const std::string link = folder_.Path("link");
  const std::string moved = folder_.Path("moved");
  std::filesystem::create_symlink(index_.Path(), link);
  ::IndexManagerT manager;
  EXPECT_EQ(StatusOf(ixOpenIndexNoFollow, &manager, link.c_str()), kIxFileIsLink);
  EXPECT_EQ(StatusOf(ixOpenIndexNoFollow, &manager, folder_.Path("missing").c_str()),
            kIxFileNotFound);
  // An ordinary read-only opening does follow the link.
  Call(ixOpenIndexReadOnly, &manager, link.c_str());

  Call(ixOpenIndexNoFollow, &manager, index_.Path().c_str());
  EXPECT_EQ(StatusOf(ixStartIndexingSession, &manager), kIxReadOnly);
  // The file that was opened is swapped for a link to it. Reloading goes by the path again, so it
  // must repeat the check and refuse.
  std::filesystem::rename(index_.Path(), moved);
  std::filesystem::create_symlink(moved, index_.Path());
  EXPECT_EQ(StatusOf(ixReloadIndex, &manager), kIxFileIsLink);
}

TEST_F(MainFileTest, CallsOutOfTurnGiveTheirStatus) {
  ::IndexManagerT* manager = index_.Manager();
  uint32_t count = 0;
  Call(ixNumberOfRecordsInIndex, manager, &count);
  EXPECT_EQ(count, 0);
  Call(ixEndRetrievalSession, manager);
  EXPECT_EQ(StatusOf(ixDeleteRecordNum, manager, 1), kIxNotReadyForSearching);
  for (const auto call : {ixNumberOfRecordsInIndex, ixHighestRecordNumberInIndex}) {
    // The 9 shows that a failing call sets the count to 0 instead of leaving it alone.
    count = 9;
    EXPECT_EQ(StatusOf(call, manager, &count), kIxNotReadyForSearching);
    EXPECT_EQ(count, 0);
  }
  EXPECT_EQ(StatusOf(ixOpenIndex, manager, folder_.Path("missing").c_str()), kIxFileNotFound);
  // The failed opening has already let go of the index that was open before, so there is nothing
  // left to add to.
  EXPECT_EQ(StatusOf(ixStartIndexingSession, manager), kIxIndexNotLoaded);
  EXPECT_EQ(StatusOf(ixCreateIndex, manager, folder_.Path("no/folder").c_str(), 1), kIxCannotOpen);
  // These lie just outside the valid types, and must be refused before a file is created.
  for (const uint32_t type : {0, 4}) {
    EXPECT_EQ(StatusOf(ixCreateIndex, manager, folder_.Path("untyped").c_str(), type),
              kIxBadParameter);
    EXPECT_FALSE(std::filesystem::exists(folder_.Path("untyped")));
  }
  Call(ixCloseIndex, manager);
  EXPECT_EQ(StatusOf(ixNumberOfRecordsInIndex, manager, &count), kIxNotReadyForSearching);

  // Zeroed memory with the size and alignment of a manager, but never constructed as one. Deleting
  // must recognize that and leave it alone.
  alignas(::IndexManagerT) uint8_t stranger[sizeof(::IndexManagerT)] = {};
  EXPECT_EQ(StatusOf(ixDeleteIndexManager, reinterpret_cast<::IndexManagerT*>(stranger)),
            kIxCorrupt);
  Call(ixDeleteIndexManager, nullptr);
}

TEST(CreationParametersTest, EachChoiceReplacesItsAlternative) {
  IndexCreationParametersT params;
  const uint32_t size = 0x10007;
  for (const uint32_t id : {1, 3, 4, 5, 7, 9, 13, 99}) params.Set(id, &size);
  // Each choice is a pair of bits with exactly one of them set. 0x599 and 0xA66 below have no bit
  // in common and together fill all twelve, so each of the six choices was switched over. The
  // unknown id 99 has no effect.
  EXPECT_EQ(params.options.words[0], 0x599);
  EXPECT_EQ(params.options.fixedRecordDataSize, 0x10007);
  // The size of a record id is narrower than that of the record data, so 0x10007 is cut to 7.
  EXPECT_EQ(params.options.fixedRecordIdSize, 7);
  // These choices need no size, so null is accepted, and the sizes set before go back to 0.
  for (const uint32_t id : {2, 3, 6, 8, 10, 14}) params.Set(id, nullptr);
  EXPECT_EQ(params.options.words[0], 0xA66);
  EXPECT_EQ(params.options.fixedRecordDataSize + params.options.fixedRecordIdSize, 0);
}

}  // namespace
}  // namespace zephrel
