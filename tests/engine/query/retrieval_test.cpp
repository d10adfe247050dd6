/*
 * Tests what a caller gets back from an index besides ranking: the walk through its words, hits,
 * record data and identifiers, and the statistics file written from it. Most tests build an index
 * of a few records in one or more partitions, often delete some, and compare the results of the C
 * interface with values worked out by hand. The walk keeps its place in a cursor that the caller
 * owns, so its results depend on the order of the calls. The statistics tests check a written file
 * against that same walk and against fixed bytes.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/build/statistics/stats_database.h"
#include "engine/core/btree/key_compare.h"
#include "tests/engine/support/sample_index.h"

namespace zephrel {
namespace {

// Tells what each call of the dictionary walk gives, as "word records hits" and any status.
class Walker {
 public:
  explicit Walker(const SampleIndex& index) : manager_(index.Manager()) {}

  // If the word is missing, the cursor is left at the next word in order, and ixCurrentKey reads
  // that word, since key_ still holds the one sought. With no word after it, the result is the
  // bare status.
  std::string Find(std::string_view word) {
    BooleanT found = false;
    StoreKey(word, key_.data());
    ixFindKey(manager_, &cursor_, key_.data(), &found, &records_, &hits_, &status_);
    if (status_ != kIxOk) return std::to_string(status_);
    return found ? "found " + Describe() : "before " + Step(ixCurrentKey);
  }

  // Moves on from wherever the last Find or Step left cursor_. The three calls of the walk share
  // one signature, so each can be passed in.
  std::string Step(decltype(&ixNextKey) call) {
    call(manager_, &cursor_, key_.data(), &records_, &hits_, &status_);
    return Describe();
  }

  Hits CurrentHits() { return TakeHits(Call(ixGetCurrentQueryVector, manager_, &cursor_)); }

 private:
  std::string Describe() const {
    return std::string(KeyText(key_.data())) + " " + std::to_string(records_) + " " +
           std::to_string(hits_) + (status_ == kIxOk ? "" : " " + std::to_string(status_));
  }

  ::IndexManagerT* manager_;
  DictionaryCursorT cursor_ = {};
  std::array<uint8_t, kIxKeyBufferSize> key_;
  uint32_t records_ = 0;
  uint32_t hits_ = 0;
  int32_t status_ = kIxOk;
};

TEST(RetrievalTest, DictionariesAreWalkedAsOneListOfWords) {
  SampleIndex index;
  index.Add({"apple fig apple #n.1", "apple"}).Add({"pear apple"}).Add({"date"});
  index.Delete({1});

  Walker walker(index);
  // Three records in two partitions hold apple, with 2 + 1 + 1 hits. Deleting record 1 changes
  // neither these counts nor the hits below, and the field entry #n.1 does not appear in the walk.
  EXPECT_EQ(walker.Find(""), "before apple 3 4");
  EXPECT_EQ(walker.CurrentHits(), (Hits{{1, 1}, {1, 3}, {2, 1}, {3, 2}}));
  // A step past the last word gives status -16 and zero counts but leaves the cursor on pear, so
  // the first step back below gives fig.
  for (const char* next : {"date 1 1", "fig 1 1", "pear 1 1", "pear 0 0 -16"}) {
    EXPECT_EQ(walker.Step(ixNextKey), next);
  }
  for (const char* previous : {"fig 1 1", "date 1 1", "apple 3 4", "apple 0 0 -16"}) {
    EXPECT_EQ(walker.Step(ixPreviousKey), previous);
  }
  EXPECT_EQ(walker.Find("apple"), "found apple 3 4");
  EXPECT_EQ(walker.Find("e"), "before fig 1 1");
  EXPECT_EQ(walker.Find("q"), "-16");
  // After a search beyond the last word the cursor stands on no word: the current key is empty
  // with zero counts, yet the status is kIxOk.
  EXPECT_EQ(walker.Step(ixCurrentKey), " 0 0");
}

// Without loaded partitions there is no list of words to be at the end of.
TEST(RetrievalTest, DictionaryWalkNeedsLoadedPartitions) {
  SampleIndex index;
  ::IndexManagerT* const manager = index.Manager();
  DictionaryCursorT cursor = {};
  std::array<uint8_t, kIxKeyBufferSize> key = {};
  const auto expectNotReady = [&] {
    // The outputs start with values that a failed call must overwrite, so the zeros below cannot
    // be left over from before.
    BooleanT found = true;
    uint32_t records = 9;
    uint32_t hits = 9;
    EXPECT_EQ(StatusOf(ixFindKey, manager, &cursor, key.data(), &found, &records, &hits),
              kIxNotReadyForSearching);
    EXPECT_EQ(std::tuple(found, records, hits), std::tuple(false, 0, 0));
    for (const auto move : {ixCurrentKey, ixNextKey, ixPreviousKey}) {
      EXPECT_EQ(StatusOf(move, manager, &cursor, key.data(), &records, &hits),
                kIxNotReadyForSearching);
    }
    int32_t status = kIxOk;
    EXPECT_EQ(ixGetCurrentQueryVector(manager, &cursor, &status), nullptr);
    EXPECT_EQ(status, kIxNotReadyForSearching);
  };
  expectNotReady();
  index.Add({"apple"});
  // Ending the session must bring back the state of an index that has no partitions yet, although
  // one was added.
  Call(ixEndRetrievalSession, manager);
  expectNotReady();
}

// The loop of a caller who reads hits until the status is no longer kIxOk.
uint32_t RecordsWalked(::QueryVectorBaseT* hits) {
  // Also takes null: the first call must then give a status other than kIxOk, or the loop would go
  // on with no hit to read.
  uint32_t walked = 0;
  uint32_t record = 0, unused = 0;
  int32_t status = kIxOk;
  for (ixVectorCurrentHit(hits, &record, &unused, &unused, &unused, &status); status == kIxOk;
       ixVectorNextRecord(hits, &record, &unused, &unused, &unused, &status)) {
    EXPECT_NE(record, 0);
    ++walked;
  }
  Call(ixDeleteResultVector, hits);
  return walked;
}

TEST(RetrievalTest, NothingFoundIsNullRankedOrNot) {
  SampleIndex index(kIxWordIndex, kIxParamRelevanceMode2);
  index.Add({"a b", "a"}).Add({"b c", "c a"});
  // This leaves c in deleted records alone, so a query for it must end as one for a missing word
  // does, with null and not with an empty vector.
  index.Delete({3, 4});
  const struct {
    const char* ranked;
    const char* boolean;
  } kQueries[] = {
      {"missing", nullptr}, {"c", nullptr},   {nullptr, "missing"}, {nullptr, "c"},
      {"a", "missing"},     {"missing", "a"}, {"a", "c"},
  };
  for (const auto& [ranked, boolean] : kQueries) {
    const std::string rankedText = ranked ? ShortForm(ranked) : "";
    const std::string booleanText = boolean ? ShortForm(boolean) : "";
    ::QueryVectorBaseT* const hits =
        Call(ixProcessQuery, index.Manager(), ranked ? rankedText.c_str() : nullptr,
             boolean ? booleanText.c_str() : nullptr);
    // Null must come back whether the ranked part, the filter or both together leave nothing.
    EXPECT_EQ(hits, nullptr) << (ranked ? ranked : "-") << " " << (boolean ? boolean : "-");
    EXPECT_EQ(RecordsWalked(hits), 0);
  }
  // Records 1 and 2 remain; record 4 also holds a but is deleted.
  EXPECT_EQ(RecordsWalked(Call(ixProcessQuery, index.Manager(), ShortForm("a").c_str(), nullptr)),
            2);
}

TEST(RetrievalTest, RecordDataComeInChunks) {
  SampleIndex index(kIxWordIndex, kIxParamVariableRecordData);
  index.Add({"one", "two"}).Add({"three four"});
  ZephrelDataCursorT cursor;
  uint8_t buffer[4];
  uint32_t length = 0;
  // Record 3 is the first of the second partition. Its 10 bytes come through the 4-byte buffer as
  // 4, 4 and 2.
  Call(ixRetrieveRecordData, index.Manager(), buffer, sizeof buffer, &length, 3, &cursor);
  for (const std::string_view chunk : {"thre", "e fo", "ur", ""}) {
    EXPECT_EQ(AsText({buffer, length}), chunk);
    // The end is reported with the first chunk that does not fill the buffer, here "ur". Asking
    // again after that is allowed and gives length 0.
    EXPECT_EQ(cursor.end, chunk.size() < sizeof buffer);
    Call(ixRetrieveMoreRecordData, index.Manager(), buffer, sizeof buffer, &length, &cursor);
  }
  Call(ixRetrieveRecordData, index.Manager(), buffer, sizeof buffer, &length, 2, &cursor);
  EXPECT_EQ(AsText({buffer, length}), "two");
  // Three records exist, so 0 and 4 are the nearest numbers outside. The length is set to 7 first
  // to show that a refused call resets it.
  for (const uint32_t record : {0U, 4U, 0xFFFFFFFFU}) {
    length = 7;
    EXPECT_EQ(StatusOf(ixRetrieveRecordData, index.Manager(), buffer, sizeof buffer, &length,
                       record, &cursor),
              kIxBadParameter);
    EXPECT_EQ(length, 0);
  }
  int32_t status = kIxOk;
  // This index was made with record data but without identifiers, so even an existing record has
  // none to give.
  ixRetrieveRecordID(index.Manager(), buffer, sizeof buffer, &length, nullptr, 1, &status);
  EXPECT_EQ(status, kIxNoRecordData);
}

TEST(RetrievalTest, IdentifierLeadsToItsLatestLiveRecord) {
  SampleIndex index(kIxWordIndex, kIxParamVariableRecordId);
  index.Add({"x\xAB", "x\xAB", "y"}).Add({"x\xAB", "z"});
  uint8_t id[8];
  // Room for "0x", two digits for each byte and the closing zero: 19 characters for an 8-byte
  // identifier.
  char hex[2 * sizeof id + 3];
  uint32_t length = 0;
  Call(ixRetrieveRecordID, index.Manager(), id, sizeof id, &length, hex, 4);
  EXPECT_EQ(AsText({id, length}), "x\xAB");
  EXPECT_STREQ(hex, "0x78ab");
  for (const uint32_t beyond : {0, 6}) {
    EXPECT_EQ(
        StatusOf(ixRetrieveRecordID, index.Manager(), id, uint8_t{sizeof id}, &length, hex, beyond),
        kIxBadParameter);
  }

  uint32_t record = 0;
  // Records 1, 2 and 4 share the identifier. Each round deletes the one just found, so the search
  // falls back from 4 to 2, across the partitions, then to 1, and at last gives 0 without an
  // error.
  for (const uint32_t latest : {4, 2, 1, 0}) {
    Call(ixFindRecordID, index.Manager(), hex, &record);
    ASSERT_EQ(record, latest);
    if (latest != 0) index.Delete({latest});
  }
  int32_t status = kIxOk;
  ixFindRecordID(index.Manager(), std::string(243, '0').c_str(), &record, &status);
  EXPECT_EQ(status, kIxBadKeyLength);
}

// Turns the exception that Open throws into its status code, so that good and bad files can be
// compared alike.
int32_t OpenStatus(StatsDatabaseT& statistics, const std::string& path) {
  try {
    statistics.Open(path);
    return kIxOk;
  } catch (const StatusError& error) {
    return error.code;
  }
}

TEST(StatisticsTest, FileAgreesWithTheDictionaryWalk) {
  Records records;
  for (int i = 0; i < 2000; ++i) {
    records.push_back(std::to_string(i) + " " + std::to_string(i * i) + " " + std::to_string(i));
  }
  SampleIndex index;
  index.Add(records).Add({"7 7 last"});
  const std::string path = index.Folder().Path("statistics");
  Call(ixOutputStatsFile, index.Manager(), path.c_str());

  StatsDatabaseT statistics;
  statistics.Open(path);
  // The same file is opened twice on purpose: lookups add up the counts of all open files, so each
  // must be double what the walk gives. The word 7 has 2 records and 4 hits in the index, hence 4
  // and 8 here.
  statistics.Open(path);
  statistics.OpenCache(64);
  DictionaryCursorT cursor = {};
  uint8_t key[kIxKeyBufferSize];
  uint32_t words = 0;
  for (int32_t status = kIxOk;; ++words) {
    WordCounts counts;
    ixNextKey(index.Manager(), &cursor, key, &counts.records, &counts.hits, &status);
    // The loop ends before the count goes up, so the call that finds no further word is not
    // counted.
    if (status != kIxOk) break;
    const WordCounts twice = {2 * counts.records, 2 * counts.hits};
    ASSERT_EQ(statistics.FindKey(KeyText(key)), twice) << KeyText(key);
    ASSERT_EQ(statistics.FindKeyInCache(KeyText(key)), twice);
  }
  // The numbers below 2000 and their squares give 2000 words each, but the 45 squares from 0 to 44
  // * 44 = 1936 are among the numbers already. With "last" that makes 3956.
  EXPECT_EQ(words, 2000U + 2000 - 45 + 1);
  EXPECT_EQ(statistics.NumKeysInFirstStatsDB(), words);
  EXPECT_EQ(statistics.FindKey("missing"), std::nullopt);

  // Lookups must go on working with the cache at size 0.
  statistics.ResizeCache(0);
  EXPECT_EQ(statistics.FindKey("last"), (WordCounts{2, 2}));
  statistics.Close();
  EXPECT_EQ(statistics.FindKey("last"), std::nullopt);
}

TEST(StatisticsTest, StoresTheDocumentedBytesAndRefusesOtherFiles) {
  ScratchFolder folder;
  const std::string path = folder.Path("statistics");
  StatsDatabaseT statistics;
  statistics.Create(path);
  statistics.StartAdditions();
  statistics.AddKey("a", {0, 0});
  statistics.AddKey("ab", {3, 7});
  statistics.EndAdditions();
  // Read after EndAdditions, when the file is complete. The first 56 bytes are compared, and they
  // serve again below as a file that breaks off early.
  Bytes bytes = ReadFile(path);
  bytes.resize(56);
  EXPECT_EQ(bytes, Hex("DE39C7AF 05C7A3E0 0000000000000028 0000000000002000 00000001 00000001"
                       "00001000 00000001 00000002  01 01 61 01 C0  02 01 62 02 5680 00"));

  WriteFile(folder.Path("cut"), bytes);
  WriteFile(folder.Path("other"), Hex("00000000"));
  EXPECT_EQ(OpenStatus(statistics, folder.Path("cut")), kIxReadError);
  // Four bytes are too short as well, but the wrong opening is reported rather than the missing
  // rest.
  EXPECT_EQ(OpenStatus(statistics, folder.Path("other")), kIxCorrupt);
  EXPECT_EQ(OpenStatus(statistics, std::string(3000, 'x')), kIxCannotOpen);
  // Sixteen files can be open at once, and the same path takes a new place each time. The failed
  // attempts above must not have used any up, or the sixteenth would not open.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(OpenStatus(statistics, path), kIxOk);
  EXPECT_EQ(OpenStatus(statistics, path), kIxCannotOpen);
}

}  // namespace
}  // namespace zephrel
