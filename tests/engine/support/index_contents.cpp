/*
 * Turns an index into text that tests can compare, and makes random records to fill one. Contents
 * walks the dictionary word by word and then the records by number, while HitsOf looks up a single
 * word. Both use HitsAt for the hits of the word on which a dictionary cursor stands. StatusOf
 * serves where an end or a missing item is a normal answer.
 */
#include "tests/engine/support/index_contents.h"

#include <cmath>
#include <random>
#include <sstream>

#include "engine/core/btree/key_compare.h"

namespace zephrel {
namespace {

std::string HitsAt(::IndexManagerT* manager, DictionaryCursorT& cursor) {
  std::ostringstream text;
  ::QueryVectorBaseT* hits = Call(ixGetCurrentQueryVector, manager, &cursor);
  uint32_t record = 0, position = 0, count = 0, weight = 0;
  Call(ixVectorRewind, hits);
  Call(ixVectorCurrentHit, hits, &record, &position, &count, &weight);
  // The current hit is written before the next is asked for, so the word must have at least one.
  do {
    text << ' ' << record << '.' << position;
    if (count > 1) text << 'x' << count;
  } while (StatusOf(ixVectorNextHit, hits, &record, &position, &count, &weight) == kIxOk);
  Call(ixDeleteResultVector, hits);
  // Each hit is written with a blank before it, and this drops the first: " 1.2 1.5x2" becomes
  // "1.2 1.5x2".
  return text.str().substr(1);
}

void ListWords(::IndexManagerT* manager, std::ostream& text) {
  DictionaryCursorT cursor = {};
  uint8_t key[kIxKeyBufferSize] = {};
  BooleanT found = 0;
  uint32_t records = 0, hits = 0;
  // What counts is where the search leaves the cursor, since ixNextKey goes on from there, so
  // found is not looked at.
  int32_t status = StatusOf(ixFindKey, manager, &cursor, key, &found, &records, &hits);
  while (status == kIxOk) {
    text << KeyText(cursor.key) << ' ' << cursor.records << ' ' << cursor.hits << ": "
         << HitsAt(manager, cursor) << '\n';
    status = StatusOf(ixNextKey, manager, &cursor, key, &records, &hits);
  }
  // The loop stops at any status but kIxOk. This tells the end of the list from a failure that
  // would just shorten the text.
  EXPECT_EQ(status, kIxEndOfWordList);
}

void ListRecord(::IndexManagerT* manager, uint32_t record, std::ostream& text) {
  // Serves first for the identifier and then for the data, so the identifier must be written out
  // before the second call.
  Bytes bytes(1 << 16);
  uint32_t length = 0;
  ZephrelDataCursorT cursor = {};
  text << record << (Call(ixIsRecordDeleted, manager, record) ? " deleted" : "");
  // An identifier or data that cannot be read is left out of the line and does not fail the test.
  if (StatusOf(ixRetrieveRecordID, manager, bytes.data(), 255, &length, nullptr, record) == kIxOk) {
    text << " id=" << AsText({bytes.data(), length});
  }
  if (StatusOf(ixRetrieveRecordData, manager, bytes.data(), bytes.size(), &length, record,
               &cursor) == kIxOk) {
    text << " data=" << AsText({bytes.data(), length});
  }
  text << '\n';
}

}  // namespace

std::string Contents(const TestIndex& index) {
  std::ostringstream text;
  uint32_t records = 0;
  Call(ixNumberOfRecordsInIndex, index.Manager(), &records);
  if (records > 0) ListWords(index.Manager(), text);
  // Record numbers start at 1, and deleted records are listed too.
  for (uint32_t record = 1; record <= records; ++record) ListRecord(index.Manager(), record, text);
  return text.str();
}

std::string HitsOf(const TestIndex& index, std::string_view word) {
  DictionaryCursorT cursor = {};
  uint8_t key[kIxKeyBufferSize];
  StoreKey(word, key);
  BooleanT found = 0;
  uint32_t records = 0, hits = 0;
  StatusOf(ixFindKey, index.Manager(), &cursor, key, &found, &records, &hits);
  return found ? HitsAt(index.Manager(), cursor) : "";
}

Records RandomRecords(uint32_t seed, int count, int length, int vocabulary) {
  // The standard fixes the sequence of mt19937, so the same seed gives the same ranks' raw numbers
  // on each run.
  std::mt19937 random(seed);
  Records records(count);
  for (std::string& text : records) {
    for (int i = 0; i < length; ++i) {
      // The exponent is even between 0 and 1, so low ranks are common. With 1000 words, half of
      // the draws fall below 1000^0.5, about 32, and a tenth give w1.
      const auto rank = static_cast<int>(std::pow(vocabulary, random() / double{random.max()}));
      text += "w" + std::to_string(rank) + " ";
    }
  }
  return records;
}

}  // namespace zephrel
