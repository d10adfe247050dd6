/*
 * Drives indexing sessions through the public calls, from feeding records to ending or aborting
 * the session, and reads back the index file, its keys and its contents. One group of tests fixes
 * the bytes and the limits on lengths and counts. Another hooks the file calls to watch progress
 * or to cancel at a chosen moment, and then checks that an abort leaves no temporary files behind.
 * The fixture's folder holds the indexes and the temporary files of a test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/core/api/handles.h"
#include "tests/engine/support/file_faults.h"
#include "tests/engine/support/index_contents.h"

namespace zephrel {
namespace {

using testing::IsEmpty;

// The pointer carries no length and lives only as long as the text, so callers pass the length
// themselves and use literals.
const uint8_t* Text(std::string_view text) { return AsBytes(text).data(); }

// The partitions of a single-file index without deleted records.
Bytes Body(const TestIndex& index) {
  // An index file has 4580 bytes before its first partition, as the test of empty sessions
  // confirms, and 12 more follow the last one here.
  const Bytes file = ReadFile(index.Path());
  return {file.begin() + 4580, file.end() - 12};
}

// Fills up with zeros. A size below the present one would cut bytes off, so it must be at least as
// large.
Bytes Padded(Bytes bytes, size_t size) {
  bytes.resize(size);
  return bytes;
}

Bytes Joined(const std::vector<Bytes>& parts) {
  Bytes bytes;
  for (const Bytes& part : parts) bytes.insert(bytes.end(), part.begin(), part.end());
  return bytes;
}

// Lists the keys of the newest partition only, in the reader's order and with their type letter,
// such as Hw for the word w.
std::vector<std::string> Keys(const TestIndex& index) {
  PartitionReaderT& reader = *index.Manager()->Readers().back();
  std::vector<std::string> keys;
  for (bool more = reader.FindNthKey(1); more; more = reader.NextKeyOfAnyType()) {
    keys.emplace_back(reader.Key());
  }
  return keys;
}

class IndexerTest : public testing::Test {
 protected:
  // The null stands where the progress test passes its counter, so sessions ended here report no
  // progress.
  void End(const TestIndex& index, ::IndexerT* indexer) {
    Call(ixEndIndexingSession, index.Manager(), indexer, nullptr, 100);
  }

  ScratchFolder folder_;
};

TEST_F(IndexerTest, WritesEveryByteOfASmallPartition) {
  const std::vector<uint32_t> params = {kIxParamSingleFile, kIxParamRelevanceMode2,
                                        kIxParamVariableRecordData, kIxParamRecordDataOffsets32,
                                        kIxParamFixedRecordId};
  TestIndex index(folder_, {.params = params, .fixedSize = 2});
  index.Add({"a b a", "b"});
  // Positions count from the start of the partition. The header's 650 bytes and two pages of 4096
  // make 8842, and the two bytes with the number of keys bring the word data to 8844, which is
  // 228C.
  const Bytes header =
      Hex("2A4F8399 0001 0002 0001"
          "05C7A3E0 0000000000000280 0000000000002000 00000001 00000001 00001000 00000001 00000002"
          "000000000000228C 0000000000000001 00000002 0001"  // The word data, 2 keys, weights.
          "0000000000002295 0000000000000007"                // The record table.
          "000000000000229C 0000000000000008"                // The weights,
          "3F800000 40000000 3F8058D8"                       // their range and their step.
          "000000000000228D 00000001 00000002"               // The word counts, 2 records.
          "0000 0000000000000000 00000000 000F 000F 000F 1000"
          "00000000000022A4 00000000000022B0 0000000000000000 00000000"  // Record data.
          "00000000000022B6 0000000000000000 00000002"                   // Identifiers.
          "00000895");
  // The second key gives only its b, because it shares the H with the key before. The byte after
  // the letters counts what follows: 03 is two bytes of word info and one of list, 04 is two of
  // each.
  const Bytes leaf = Joined({Hex("01 02 4861 03"), Bits("1 1 0100 010 0"), Bits("1 1 1 0100"),
                             Hex("02 01 62 04"), Bits("1 0100 1 010 0"), Bits("0 1 1 0100 1 1 1")});
  // The sections lie in the order of their positions in the header. The table of the data has one
  // entry more than there are records, so the second datum has 6 - 5 = 1 byte. The first weight is
  // 2 because a comes twice in its record.
  const Bytes sections =
      Hex("0002"                        // The keys on the leaf.
          "00"                          // Word data.
          "00000003 00000001"           // Word counts.
          "2A 94 08 11 7F E0 00"        // The record table.
          "40000000 3F800000"           // Weights.
          "00000000 00000005 00000006"  // Where the data lie.
          "6120622061 62"               // The data.
          "6100 6200");                 // Identifiers.
  // The eight bytes after the 642 hold 22BA, the length of the whole partition. The second page
  // repeats Ha, the first key of the leaf.
  const Bytes expected = Joined({Padded(header, 642), Hex("00000000000022BA"), Padded(leaf, 4096),
                                 Padded(Hex("00 02 4861 00000000"), 4096), sections});
  const Bytes body = Body(index);
  // The message gives the offset of the first byte that differs. The search stops at the end of
  // the shorter side, so a wrong length does no harm.
  EXPECT_EQ(body, expected) << "at " << std::ranges::mismatch(body, expected).in1 - body.begin();
}

TEST_F(IndexerTest, WordsNumbersFieldsAndIdentifiersBecomeKeys) {
  TestIndex index(folder_);
  ::IndexerT* indexer = index.Feed({"w"});
  WordTypeT word = Word(std::string(254, 'x'));
  Call(ixIndexWord, indexer, &word);
  // The call must leave the caller's text as it was, since the same buffer serves the calls below.
  EXPECT_EQ(AsText({word.text, word.length}), std::string(254, 'x'));
  // With its type letter a word of 254 bytes makes a key of 255, so one byte more is refused.
  word.length = 255;
  EXPECT_EQ(StatusOf(ixIndexWord, indexer, &word), kIxBadKeyLength);
  Call(ixIndexNumber, indexer, Text("f"), 1, 22);
  Call(ixStartField, indexer, word.text, 120);
  Call(ixEndField, indexer, word.text, 121);
  Call(ixProcessRecordID, indexer, Text("id"), 2, false, true);
  Call(ixProcessRecordID, indexer, word.text, 121, false, true);
  EXPECT_EQ(StatusOf(ixProcessRecordID, indexer, word.text, 0, false, true), kIxBadKeyLength);
  word = Word("z");
  Call(ixIndexWord, indexer, &word);
  End(index, indexer);

  // The number 22 becomes one key per level, each with the first number of its block, and the
  // blocks grow fourfold: 22 in blocks of 1, 21 in blocks of 4, 17 in blocks of 16, and 1 from
  // level 4 with its blocks of 64 upwards.
  std::vector<std::string> keys = {"Hw", "Hz", "mid", "NfN:1,22", "NfN:2,21", "NfN:3,17"};
  // The field calls and the identifier of 121 letters add no key beyond the single one of 120
  // letters.
  keys.insert(keys.end(), {"H" + std::string(254, 'x'), std::string(120, 'x')});
  for (int level = 4; level <= 16; ++level) keys.push_back("NfN:" + std::to_string(level) + ",1");
  EXPECT_THAT(Keys(index), testing::UnorderedElementsAreArray(keys));
  // The words w and x take positions 1 and 2, and the calls between x and z use up two more
  // together.
  EXPECT_EQ(HitsOf(index, "z"), "1.5");
}

TEST_F(IndexerTest, DataAndIdentifiersOfEveryLayoutSurviveReopening) {
  // With 130 letters the word passes the limit of 128 for an identifier, while the data come back
  // whole.
  const std::string word(130, 'L');
  const std::string variable =
      "1 id=ab data=ab c\n2 id=" + word.substr(0, 128) + " data=" + word + "\n";
  const std::pair<std::vector<uint32_t>, std::string> kCases[] = {
      {{kIxParamVariableRecordData, kIxParamVariableRecordId}, variable},
      {{kIxParamVariableRecordData, kIxParamRecordDataOffsets32, kIxParamVariableRecordId,
        kIxParamRecordIdOffsets32},
       variable},
      // A short fixed item is filled up with zeros, not with the caller's bytes beyond it.
      {{kIxParamFixedRecordData, kIxParamFixedRecordId},
       std::string("1 id=ab") + '\0' + " data=ab \n2 id=LLL data=LLL\n"}};
  for (const auto& [params, records] : kCases) {
    TestIndex index(folder_, {.params = params, .fixedSize = 3});
    index.Add({"ab c", word});
    // Reopening makes sure that the contents come from the files and not from what the session
    // left in memory.
    index.Reopen();
    EXPECT_THAT(Contents(index), testing::EndsWith(records));
  }
}

// The record data end the partition, after their table of where each record's data start.
TEST_F(IndexerTest, RecordDataOffsetsAreWideUnlessNarrowOnesAreAsked) {
  const std::pair<std::vector<uint32_t>, const char*> kCases[] = {
      {{}, "0000000000000000 0000000000000002 0000000000000003"},
      {{kIxParamRecordDataOffsets64}, "0000000000000000 0000000000000002 0000000000000003"},
      {{kIxParamRecordDataOffsets32}, "00000000 00000002 00000003"},
  };
  for (const auto& [choice, table] : kCases) {
    std::vector<uint32_t> params = {kIxParamSingleFile, kIxParamVariableRecordData};
    params.insert(params.end(), choice.begin(), choice.end());
    TestIndex index(folder_, {.params = params});
    index.Add({"ab", "c"});
    // The table holds the start of each datum and then the end of the last: ab starts at 0, c at
    // 2, and the data end at 3.
    const Bytes expected = Joined({Hex(table), Hex("616263")});
    const Bytes body = Body(index);
    EXPECT_EQ(Bytes(body.end() - std::ssize(expected), body.end()), expected) << table;
  }
}

TEST_F(IndexerTest, EachRecordNeedsOneDatumAndOneIdentifier) {
  TestIndex index(folder_,
                  {.params = {kIxParamFixedRecordData, kIxParamVariableRecordId}, .fixedSize = 2});
  ::IndexerT* indexer = index.Feed({"a"});
  const auto finish = [&] {
    return StatusOf(ixFinalProcessIndex, index.Manager(), indexer, nullptr, 100);
  };
  // More data go into the record's fixed item while it has room, and never into a second one.
  Call(ixStoreMoreRecordData, indexer, Text("b"), 1);
  // The a from the feed and the b fill the two bytes of the item, so the c finds no room.
  EXPECT_EQ(StatusOf(ixStoreMoreRecordData, indexer, Text("c"), 1), kIxRecordDataCountMismatch);
  Call(ixIncrementRecord, indexer, nullptr);
  // The second record has neither a datum nor an identifier, and the identifiers are checked
  // first. The failed call leaves the session open, so the missing identifier can still be added.
  EXPECT_EQ(finish(), kIxRecordIdCountMismatch);
  // The flags store the identifier without making it a key, the reverse of the calls that produced
  // the key mid.
  Call(ixProcessRecordID, indexer, Text("i"), 1, true, false);
  EXPECT_EQ(finish(), kIxRecordDataCountMismatch);
  // No final processing has succeeded, so there is no partition to make active.
  EXPECT_EQ(StatusOf(ixMakeIndexActive, index.Manager(), indexer, nullptr, 100), kIxGeneralError);
  ixAbortIndexingSession(indexer);
  EXPECT_THAT(folder_.TemporaryFiles(), IsEmpty());
}

TEST_F(IndexerTest, EmptyRecordCountsAndEmptySessionAddsNothing) {
  TestIndex index(folder_, {.params = {kIxParamVariableRecordData}});
  index.Add({""});
  EXPECT_EQ(ReadFile(index.Path()).size(), 4580);

  ::IndexerT* indexer = index.Feed({""});
  // The status reports the empty record, but the record keeps its number: the next word lands in
  // record 2.
  EXPECT_EQ(StatusOf(ixIncrementRecord, indexer, nullptr), kIxEmptyRecord);
  WordTypeT word = Word("a");
  Call(ixIndexWord, indexer, &word);
  Call(ixStoreRecordData, indexer, Text("d"), 1);
  End(index, indexer);
  EXPECT_EQ(Contents(index), "a 1 1: 2.1\n1 data=\n2 data=d\n");
  EXPECT_THAT(folder_.TemporaryFiles(), IsEmpty());
}

TEST_F(IndexerTest, PositionRepeatedAcrossTheEndOfARunIsOneHit) {
  TestIndex index(folder_);
  ::IndexerT* indexer = index.Feed({});
  WordTypeT word = Word("a");
  for (int i = 0; i < 6000; ++i) {
    Call(ixIndexWord, indexer, &word);
    // The repeat names the position just used and must not count as a hit of its own, even when a
    // run has ended between the two calls.
    Call(ixIndexWordSpecial, indexer, &word, kIxWordSamePosition, 0);
  }
  uint32_t bytes = 0;
  Call(ixGetTempDiskSpaceUsage, indexer, &bytes);
  // One run is on disk: a key of 3 bytes with its length, 12 bytes of counts and 5413 entries of 8
  // bytes. A repeat counted again in the next run would give 6001 hits.
  EXPECT_EQ(bytes, 15 + 8 * 5413);
  End(index, indexer);
  EXPECT_THAT(Contents(index), testing::StartsWith("a 1 6000: 1.1 1.2 "));
  EXPECT_THAT(HitsOf(index, "a"), testing::HasSubstr(" 1.5412 1.5413 1.5414 "));
}

TEST_F(IndexerTest, ProgressRisesToTheRange) {
  TestIndex index(folder_);
  ::IndexerT* indexer = index.Feed(RandomRecords(1, 100, 400, 5000));
  uint32_t progress = 0;
  std::vector<uint32_t> seen;
  // Returning false lets the file call go ahead. The watcher comes after the feed, so it sees only
  // the end of the session.
  const FileFaults watcher([&](std::string_view) {
    seen.push_back(progress);
    return false;
  });
  Call(ixEndIndexingSession, index.Manager(), indexer, &progress, 1000);
  EXPECT_TRUE(std::ranges::is_sorted(seen));
  // After the merge, after the words and after the partition.
  EXPECT_THAT(seen, testing::IsSupersetOf({600, 715, 900}));
  EXPECT_EQ(progress, 1000);
}

TEST_F(IndexerTest, CancelEndsTheSessionWithinAFewTransfers) {
  TestIndex index(folder_);
  const Records records = RandomRecords(1, 50, 400, 5000);
  int cancelled = 0;
  // Each round cancels five file calls later than the last. Starting operations at moment lets the
  // first round in, and the loop ends after the first round that finishes with fewer calls than
  // its moment.
  for (int moment = 1, operations = moment; operations >= moment; moment += 5) {
    ::IndexerT* indexer = index.Feed(records);
    int32_t status = kIxOk;
    int transfersAfter = 0;
    operations = 0;
    {
      const FileFaults canceller([&](std::string_view call) {
        // This runs before the counter goes up, so the transfer at which the cancel is set does
        // not count itself.
        transfersAfter += operations >= moment && (call == "pread" || call == "pwrite");
        // The engine may read the status while this runs inside one of its file calls, hence the
        // atomic store.
        if (++operations == moment) std::atomic_ref(status).store(-1);
        return false;
      });
      ixFinalProcessIndex(index.Manager(), indexer, nullptr, 100, &status);
    }
    ixAbortIndexingSession(indexer);
    cancelled += status == -1;
    EXPECT_EQ(status, operations >= moment ? -1 : kIxOk);
    EXPECT_LE(transfersAfter, 12) << moment;
    EXPECT_THAT(folder_.TemporaryFiles(), IsEmpty());
  }
  // Guards against a loop that ends early and proves nothing.
  EXPECT_GT(cancelled, 5);
}

// Cancelled before its partition is made, the end leaves the session to the caller and the index
// as it was.
TEST_F(IndexerTest, CancelledEndOfSessionAddsNothing) {
  TestIndex index(folder_);
  index.Add({"old"});
  const std::string before = Contents(index);
  ::IndexerT* indexer = index.Feed(RandomRecords(1, 50, 400, 5000));
  int32_t status = kIxOk;
  int transfersAfter = -1;
  {
    const FileFaults canceller([&](std::string_view call) {
      if (call != "pread" && call != "pwrite") return false;
      // The count starts at -1, so the first transfer sets the cancel and brings it to 0, and only
      // later transfers count towards the limit of 12.
      if (transfersAfter++ < 0) std::atomic_ref(status).store(-1);
      return false;
    });
    ixEndIndexingSession(index.Manager(), indexer, nullptr, 100, &status);
  }
  EXPECT_EQ(status, -1);
  EXPECT_LE(transfersAfter, 12);
  ixAbortIndexingSession(indexer);
  index.Reopen();
  EXPECT_EQ(Contents(index), before);
  EXPECT_THAT(folder_.TemporaryFiles(), IsEmpty());
}

TEST_F(IndexerTest, SessionWhoseFilesWereClosedByForceFailsAndCanBeAborted) {
  TestIndex index(folder_);
  ::IndexerT* indexer = index.Feed({"a", "b"});
  Call(ixForceCloseOfTemporaryFiles);
  EXPECT_LT(StatusOf(ixFinalProcessIndex, index.Manager(), indexer, nullptr, 100), 0);
  // Unlike the count mismatches above, this failure closes the session to further records, and
  // only the abort is left.
  EXPECT_EQ(StatusOf(ixIncrementRecord, indexer, nullptr), kIxNotReadyForIndexing);
  ixAbortIndexingSession(indexer);
  EXPECT_THAT(folder_.TemporaryFiles(), IsEmpty());
}

TEST_F(IndexerTest, TwoThreadsBuildTwoIndexesAtOnce) {
  const Records records = RandomRecords(1, 30, 400, 2000);
  // The name keeps the files of the indexes apart in the shared folder, and the records are only
  // read, so the threads share no data that they change.
  const auto build = [&](const std::string& name) {
    TestIndex index(folder_, {}, name);
    for (int session = 0; session < 5; ++session) index.Add(records);
    return std::pair(Body(index), HitsOf(index, "w1"));
  };
  const auto alone = build("alone");
  std::thread other([&] { EXPECT_TRUE(build("other") == alone); });
  EXPECT_TRUE(build("main") == alone);
  // The thread uses locals of this test by reference and must end before they do.
  other.join();
}

}  // namespace
}  // namespace zephrel
