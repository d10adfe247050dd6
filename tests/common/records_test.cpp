/*
 * Checks that index and cached records are read from, and written back to, exact bytes, and that
 * word positions map to the right pass and object run. The constants are consecutive slices of a
 * record, so a test builds its input by joining slices and can leave out or falsify one of them.
 * Parse sends such bytes through the reader, while Stored sends a record through the writer and
 * returns the bytes to compare. The last test needs no bytes and works on hand-made pass ends and
 * object maps.
 */
#include "common/documents/records.h"

#include <numeric>

#include "tests/common/common_test.h"

namespace quelvix {
namespace {

using namespace std::string_literals;

// Numbers are stored with the high byte first: U32(5) gives 00 00 00 05.
std::string U32(uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
          static_cast<char>(value >> 8), static_cast<char>(value)};
}

CReadRecordData Reader(const std::string& bytes) {
  return CReadRecordData(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

std::optional<IndexRecord> Parse(const std::string& bytes, const IndexRecordFormat& format = {}) {
  CReadRecordData data = Reader(bytes);
  return ReadIndexRecord(data, format);
}

// Two ids of 32 bytes, told apart by their first byte. The parsed modificationId starts with 2, so
// it is the second.
const std::string kIds = "\x01"s + std::string(31, '\0') + "\x02"s + std::string(31, '\0');
// Two date fields of 23 bytes, padded with zeros: 6 characters and 17 zeros, then 23 zeros for an
// empty date.
const std::string kDates = "D:2020" + std::string(17 + 23, '\0');
const std::string kPassEnds = U32(2) + U32(1) + U32(3);
// One table per pass: a count, then that many 16-bit entries. The counts 1 and 2 match the lengths
// of the passes ending at 1 and 3. The s suffix keeps the zero bytes, at which a plain literal
// would be cut off.
const std::string kWordTables = U32(1) + "\0\0"s + U32(2) + "\0\0\x01\x02"s;
const std::string kObjectMap = U32(1) + "T\0\x07"s + U32(3);
const std::string kTexts = U32(2) + "\u00E9" + U32(0) + U32(0) + U32(1) + "s";
// The plus sign counts in the length of 6 but is not part of the path. The writer drops it, and
// stores length 5, once the record has no attachment.
const std::string kStart = kIds + kDates + U32(6) + "a.pdf+";
const std::string kUpToTexts = kStart + kPassEnds + kWordTables + kObjectMap;
const std::string kFirstLink = "\xFF" + U32(1) + "k" + U32(5) + "b.pdf";
const std::string kSecondLink = "\xFF" + U32(0) + U32(4) + U32(5) + U32(0);

class RecordsTest : public CommonTest {
 protected:
  std::string Stored(const IndexRecord& record) {
    return StoredRecord([&](IndexerT* indexer) { WriteIndexRecord(indexer, record); });
  }
  std::string Stored(const CachedRecord& record) {
    return StoredRecord([&](IndexerT* indexer) { WriteCachedRecord(indexer, record); });
  }
};

TEST_F(RecordsTest, AnIndexRecordIsReadAndWrittenByteForByte) {
  const std::string bytes = kUpToTexts + kTexts + kFirstLink + kSecondLink;
  IndexRecord record = Parse(bytes).value();
  EXPECT_EQ(record.path, "a.pdf");
  EXPECT_EQ(record.modificationId[0], 2);
  EXPECT_EQ(record.summary, (DocumentSummary{"D:2020", "", "\u00E9", "", "", "s"}));
  // Pass 1 stores the values 0 and 0x0102. Index 0 yields the second of them, so index 1 is
  // already past the end.
  EXPECT_EQ(record.WordTableEntry(1, 0), 0x102);
  EXPECT_EQ(record.WordTableEntry(1, 1), std::nullopt);
  EXPECT_EQ(record.WordTableEntry(-1, 0), std::nullopt);
  EXPECT_EQ(record.attachment->name, "b.pdf");
  EXPECT_EQ(record.attachment->parent->annotation, 5);
  EXPECT_EQ(Stored(record), bytes);

  record.attachment->parent.reset();
  record.inCollection = true;
  // A link without a parent is closed by a zero byte, and inCollection turns its leading byte from
  // 0xFF into 1.
  EXPECT_EQ(Stored(record), kUpToTexts + kTexts + "\x01" + kFirstLink.substr(1) + '\0');
  record.attachment.reset();
  EXPECT_EQ(Stored(record), kIds + kDates + U32(5) + "a.pdf" + kPassEnds + kWordTables +
                                kObjectMap + kTexts + '\0');
  record.path.clear();
  EXPECT_EQ(Stored(record), kIds + kDates);
}

TEST_F(RecordsTest, ACachedRecordIsReadAndWrittenByteForByte) {
  const std::string bytes = kDates + kPassEnds + kObjectMap + kTexts;
  CReadRecordData data = Reader(bytes);
  CachedRecord record = ReadCachedRecord(data).value();
  EXPECT_EQ(record.objectMap, (ObjectMap{{'T', 7, 3}}));
  EXPECT_EQ(Stored(record), bytes);

  record.summary.creationDate = std::string(30, '9');
  record.passEnds.resize(100'000);
  std::iota(record.passEnds.begin(), record.passEnds.end(), 1);
  CReadRecordData large = Reader(Stored(record));
  const CachedRecord back = ReadCachedRecord(large).value();
  EXPECT_EQ(back.passEnds, record.passEnds);
  // A date of 30 characters is cut to the 23 its field holds, so that what follows keeps its
  // place.
  EXPECT_EQ(back.summary.creationDate, std::string(23, '9'));
}

TEST_F(RecordsTest, OlderVersionsEndEarlier) {
  EXPECT_TRUE(Parse(kUpToTexts, {3, 0}));
  EXPECT_EQ(Parse(kUpToTexts + kTexts, {3, 0})->summary.subject, "");
  // The plus sign on the path still yields an attachment here, but the link that would name it is
  // not read.
  EXPECT_EQ(Parse(kUpToTexts + kTexts + kFirstLink, {3, 1})->attachment->name, "");

  // A pass of 41 whose table claims 41 entries but holds one. With 40 as the third format value
  // that single entry is enough. With 42 the table would need 82 bytes, and just 13 are left.
  const std::string pageLevel = kStart + U32(1) + U32(41) + U32(41) + "\0\0"s + kObjectMap;
  EXPECT_TRUE(Parse(pageLevel, {3, 0, 40}));
  EXPECT_FALSE(Parse(pageLevel, {3, 0, 42}));
}

TEST_F(RecordsTest, RefusesARecordThatIsCutShortOrLies) {
  const std::string whole = kUpToTexts + kTexts + kFirstLink + '\0';
  for (size_t length = 0; length < whole.size(); ++length) {
    EXPECT_FALSE(Parse(whole.substr(0, length))) << length;
  }
  const std::string rest = kTexts + '\0';
  // The lies in turn: a path longer than the data; a pass count whose size in bytes wraps to 4 in
  // 32 bits; no passes; pass ends that fall; a pass of 3 with a table of 2; no object runs; a run
  // count that, times 7 bytes, wraps to 3; run ends that fall.
  for (const std::string& bytes : {
           kIds + kDates + U32(0xFFFFFFFF) + rest,
           kStart + U32(0x40000001) + U32(1) + rest,
           kStart + U32(0) + kObjectMap + rest,
           kStart + U32(2) + U32(3) + U32(1) + kWordTables + kObjectMap + rest,
           kStart + U32(2) + U32(1) + U32(4) + kWordTables + kObjectMap + rest,
           kStart + kPassEnds + kWordTables + U32(0) + rest,
           kStart + kPassEnds + kWordTables + U32(0x24924925) + rest,
           kStart + kPassEnds + kWordTables + U32(2) + "T\0\0"s + U32(3) + "B\0\0"s + U32(2) + rest,
       }) {
    // The ids and dates take 64 + 46 = 110 bytes and are the same in all cases, so the message
    // skips them.
    EXPECT_FALSE(Parse(bytes)) << testing::PrintToString(bytes.substr(110));
  }
}

TEST_F(RecordsTest, MapsPositionsToPassesAndObjects) {
  // Outside the pages two bookmarks; on the first page two words and a comment; an empty page.
  const std::vector<uint32_t> passEnds = {3, 7, 8, 10};
  // Ends are inclusive, and the first position of a pass is a slot without a word. Position 5 is
  // thus word 0 of pass 1: 5 - 3 - 2. Within a run the slot is left out too, but just where the
  // run opens a pass, so position 7, alone in its run, also has offset 0. The unknown kind '?' is
  // reported as text.
  const ObjectMap map = {{'B', 0, 2}, {'B', 1, 3}, {'T', 0, 6},
                         {'M', 4, 7}, {'T', 0, 8}, {'?', 0, 10}};
  const struct {
    uint32_t position;
    int32_t pass;
    int32_t offsetInPass;
    const char* kind;
    uint16_t field;
    uint32_t offsetInRun;
  } cases[] = {{2, 0, 0, "Bookmarks", 0, 0}, {3, 0, 1, "Bookmarks", 1, 0},
               {5, 1, 0, "Text", 0, 0},      {6, 1, 1, "Text", 0, 1},
               {7, 1, 2, "Markup", 4, 0},    {10, 3, 0, "Text", 0, 0}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.position);
    EXPECT_EQ(GetPageNum(passEnds, test.position), test.pass);
    EXPECT_EQ(GetActualWordOffset(passEnds, test.pass, test.position), test.offsetInPass);
    const WordPlace place = GetObjectTypeAndID(test.position, map, passEnds);
    EXPECT_STREQ(host::NameOfAtom(place.kind), test.kind);
    EXPECT_EQ(place.field, test.field);
    EXPECT_EQ(place.offset, test.offsetInRun);
  }
  EXPECT_EQ(GetActualWordOffset(passEnds, 1, 4), kFirstSlot);
  EXPECT_EQ(GetPageNum(passEnds, 11), -1);
  EXPECT_EQ(GetObjectTypeAndID(11, map).kind, 0);
}

}  // namespace
}  // namespace quelvix
