/*
 * Creates an index in a scratch folder and changes it through the C interface, so that a test
 * needs to give no more than the texts of its records. Add runs one indexing session: Feed starts
 * it, FeedRecord splits each text into items for FeedItem and stores its data and identifier, and
 * Add ends it. Reopening replaces the manager, so a pointer to the old one must not be kept.
 */
#include "tests/engine/support/test_index.h"

#include <algorithm>
#include <sstream>

#include "engine/core/base/bytes.h"

namespace zephrel {
namespace {

void FeedItem(::IndexerT* indexer, const std::string& item) {
  const std::string rest = item.substr(1);
  WordTypeT word = Word(item.front() == '=' ? rest : item);
  switch (item.front()) {
    // "=word" is indexed without its sign, at the position of the word before it.
    case '=': return Call(ixIndexWordSpecial, indexer, &word, kIxWordSamePosition, 0);
    // The H takes the place of the @, so the length of the item still fits: "@title" and "Htitle"
    // both have 6 characters.
    case '@': return Call(ixStartField, indexer, AsBytes("H" + rest).data(), item.size());
    case '#': {
      const size_t dot = rest.find('.');
      // "#12.5" passes the digits "12" with their length 2, and the 5 as a number. The item must
      // contain a dot.
      return Call(ixIndexNumber, indexer, AsBytes(rest).data(), dot, std::stoul(&rest[dot + 1]));
    }
    default: return Call(ixIndexWord, indexer, &word);
  }
}

}  // namespace

WordTypeT Word(std::string_view text) {
  WordTypeT word = {};
  // The copy returns the end of what it wrote, which gives the length. The text must fit into
  // word.text.
  word.length = static_cast<uint8_t>(std::ranges::copy(text, word.text).out - word.text);
  return word;
}

TestIndex::TestIndex(const ScratchFolder& folder, IndexShape shape, const std::string& name)
    : shape_(std::move(shape)), folder_(folder.Path()), path_(folder.Path(name)) {
  manager_ = Call(ixCreateIndexManager);
  ::IndexCreationParametersT* params = Call(ixCreateIndexCreationParams);
  ixSetIndexCreationParams(params, kIxParamIndexType, &shape_.type);
  ixSetIndexCreationParams(params, kIxParamIndexPath, path_.c_str());
  // Each further parameter gets a pointer to the same value, fixedSize.
  for (const uint32_t id : shape_.params) ixSetIndexCreationParams(params, id, &shape_.fixedSize);
  Call(ixCreateIndexEx, manager_, params);
  ixDeleteIndexCreationParams(params);
  // Leaves the index open for retrieval under a fresh manager, which has to read what the creation
  // wrote.
  Reopen();
}

TestIndex::~TestIndex() { Call(ixDeleteIndexManager, manager_); }

::IndexerT* TestIndex::Feed(const Records& records) {
  ::IndexerT* indexer = Call(ixStartIndexingSession, manager_);
  if (std::ranges::count(shape_.params, kIxParamDistributed) > 0) {
    // Each session gets a data file name of its own: p1, then p2.
    const std::string name = "p" + std::to_string(++sessions_);
    Call(ixSetFinalIndexDataFileNameAndPosition, indexer, folder_.c_str(), name.c_str());
  }
  for (const std::string& text : records) {
    // Compares addresses, not texts, so the step is left out before the first record alone, even
    // when records are equal.
    if (&text != &records.front()) Call(ixIncrementRecord, indexer, nullptr);
    FeedRecord(indexer, text);
  }
  // The session is still open here, and ending it is left to the caller.
  return indexer;
}

void TestIndex::FeedRecord(::IndexerT* indexer, const std::string& text) {
  std::istringstream words(text);
  for (std::string next; words >> next;) FeedItem(indexer, next);
  const uint8_t* bytes = AsBytes(text).data();
  // The identifier is the text up to the first blank. Without a blank, find gives npos and min
  // cuts that to the whole text.
  const size_t idLength = std::min(text.find(' '), text.size());
  // An empty identifier, from an empty text or one that starts with a blank, is not indexed.
  const bool indexId = idLength > 0 && std::ranges::count(shape_.params, kIxParamVariableRecordId);
  Call(ixStoreRecordData, indexer, bytes, text.size());
  Call(ixProcessRecordID, indexer, bytes, idLength, true, indexId);
}

void TestIndex::Add(const Records& records) {
  Call(ixEndIndexingSession, manager_, Feed(records), nullptr, 100);
}

void TestIndex::Delete(const std::vector<uint32_t>& records) {
  Call(ixDeleteRecordNums, manager_, records.data(), records.size());
}

void TestIndex::Reopen() {
  Call(ixCloseIndex, manager_);
  ReopenAbandoned();
}

void TestIndex::ReopenAbandoned() {
  // The old manager goes without ixCloseIndex, which is the one difference from Reopen.
  Call(ixDeleteIndexManager, manager_);
  manager_ = Call(ixCreateIndexManager);
  Call(ixOpenIndex, manager_, path_.c_str());
  Call(ixSetBaseDistributedIndexDirectory, manager_, folder_.c_str());
  Call(ixStartRetrievalSession, manager_);
}

}  // namespace zephrel
