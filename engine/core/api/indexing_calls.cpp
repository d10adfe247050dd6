/*
 * Passes words, numbers, fields, record boundaries and record data from the caller to an open
 * indexing session. The calls run the matching IndexerT method inside Guard, so a thrown
 * StatusError ends as a code in the status word. Only words are rebuilt first: both word calls go
 * through IndexWithTypeByte, which makes the key. Field names, data and IDs travel as views of a
 * pointer and a length, so they need no terminator.
 */
#include <cstring>

#include "engine/core/api/guard.h"
#include "engine/core/api/handles.h"
#include "engine/core/format/keys.h"
#include "engine/zephrel.h"

using zephrel::AsText;
using zephrel::Guard;

namespace {

// Most words fit, and a copy of a fixed size costs no call.
constexpr size_t kShortWordLength = 32;

// Builds the key in a local WordTypeT and leaves the caller's word as it was. The type byte takes
// place 0 and moves the text up by one, so a 5-byte word gives a key of length 6.
void IndexWithTypeByte(IndexerT& indexer, const WordTypeT& word, uint32_t flags) {
  zephrel::Require(word.length <= kIxMaxWordLength, kIxBadKeyLength);
  WordTypeT key;
  key.text[0] = zephrel::kWordKeyType;
  // Reads 32 bytes even from a shorter word, so the text must have that many. What lies past the
  // word is copied too, but key.length leaves it out.
  std::memcpy(&key.text[1], word.text, kShortWordLength);
  if (word.length > kShortWordLength) std::memcpy(&key.text[1], word.text, word.length);
  key.length = word.length + 1;
  std::memcpy(key.values, word.values, sizeof key.values);
  indexer.IndexWordSpecial(key, flags);
}

}  // namespace

void ixIndexWord(IndexerT* indexer, WordTypeT* word, int32_t* status) {
  Guard(status, [&] { IndexWithTypeByte(*indexer, *word, 0); });
}

void ixIndexWordSpecial(IndexerT* indexer, WordTypeT* word, uint32_t flags, uint32_t,
                        int32_t* status) {
  Guard(status, [&] { IndexWithTypeByte(*indexer, *word, flags); });
}

void ixIndexNumber(IndexerT* indexer, const uint8_t* fieldName, uint32_t nameLength, uint32_t value,
                   int32_t* status) {
  Guard(status, [&] { indexer->IndexNumber(AsText({fieldName, nameLength}), value); });
}

void ixStartField(IndexerT* indexer, const uint8_t* name, uint32_t length, int32_t* status) {
  Guard(status, [&] { indexer->StartField(AsText({name, length})); });
}

void ixEndField(IndexerT* indexer, const uint8_t* name, uint32_t length, int32_t* status) {
  Guard(status, [&] { indexer->EndField(AsText({name, length})); });
}

void ixIncrementRecord(IndexerT* indexer, WordTypeT* scratch, int32_t* status) {
  Guard(status, [&] { indexer->IncrementRecord(scratch); });
}

void ixStoreRecordData(IndexerT* indexer, const uint8_t* data, uint32_t length, int32_t* status) {
  Guard(status, [&] { indexer->StoreRecordData({data, length}); });
}

void ixStoreMoreRecordData(IndexerT* indexer, const uint8_t* data, uint32_t length,
                           int32_t* status) {
  Guard(status, [&] { indexer->StoreMoreRecordData({data, length}); });
}

void ixProcessRecordID(IndexerT* indexer, const uint8_t* id, uint32_t length, BooleanT store,
                       BooleanT index, int32_t* status) {
  Guard(status, [&] {
    if (store) indexer->StoreRecordID({id, length});
    // An ID that is too long to index is skipped without an error, even when it has just been
    // stored.
    if (index && length <= kIxMaxIndexedRecordIdLength)
      indexer->IndexRecordID(AsText({id, length}));
  });
}

void ixSetFinalIndexDataFileNameAndPosition(IndexerT* indexer, const char* directory,
                                            const char* name, int32_t* status) {
  Guard(status, [&] { indexer->SetFinalIndexDataFileNameAndPosition(directory, name); });
}

void ixGetTempDiskSpaceUsage(IndexerT* indexer, uint32_t* bytes, int32_t* status) {
  *bytes = Guard(status, [&] { return indexer->GetDiskSpaceUsage(); });
}
