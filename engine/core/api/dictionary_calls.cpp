/*
 * Steps through an index's word list for flat callers. The position lives in the caller's cursor:
 * a call makes a new walk over it, moves it and reads the word and counts back out of it. GiveWord
 * frames the calls that return a word, while ixFindKey compares the word reached with the one
 * sought. Counts are 0 unless the call got its word.
 */
#include "engine/core/api/guard.h"
#include "engine/core/api/handles.h"
#include "engine/core/api/vector_handle.h"
#include "engine/core/btree/key_compare.h"
#include "engine/core/manager/dictionary_walk.h"
#include "engine/zephrel.h"

using zephrel::DictionaryWalk;
using zephrel::Guard;
using zephrel::KeyText;
using zephrel::Require;

namespace {

// The cursor's counts are given only for a word that the call has reached.
void GiveCounts(const DictionaryCursorT& cursor, bool reached, uint32_t* records, uint32_t* hits) {
  *records = reached ? cursor.records : 0;
  *hits = reached ? cursor.hits : 0;
}

// The frame of the calls that give a word. `move` answers false at the end of the list.
template <typename Move>
void GiveWord(IndexManagerT* manager, DictionaryCursorT* cursor, uint8_t* key, uint32_t* records,
              uint32_t* hits, int32_t* status, Move move) {
  Guard(status, [&] {
    DictionaryWalk walk = manager->Retrieve().Walk(*cursor);
    Require(move(walk), kIxEndOfWordList);
  });
  // A caller may pass the cursor's own key buffer, which then needs no copy. This step follows a
  // failure too, so at the end of the list `key` still receives what the cursor holds.
  if (key != cursor->key) zephrel::StoreKey(KeyText(cursor->key), key);
  GiveCounts(*cursor, *status == kIxOk, records, hits);
}

}  // namespace

void ixFindKey(IndexManagerT* manager, DictionaryCursorT* cursor, const uint8_t* key,
               BooleanT* found, uint32_t* records, uint32_t* hits, int32_t* status) {
  *found = Guard(status, [&] {
    // The copy keeps the sought word intact even if `key` points into the cursor, which the search
    // changes.
    const std::string word(KeyText(key));
    Require(manager->Retrieve().Walk(*cursor).FindKey(word), kIxEndOfWordList);
    // Reaching a different word is not an error, but `found` and both counts are then 0.
    return KeyText(cursor->key) == word;
  });
  GiveCounts(*cursor, *found, records, hits);
}

void ixCurrentKey(IndexManagerT* manager, DictionaryCursorT* cursor, uint8_t* key,
                  uint32_t* records, uint32_t* hits, int32_t* status) {
  // Nothing moves, but the walk is still made, so an exception from making it shows in the status.
  GiveWord(manager, cursor, key, records, hits, status, [](DictionaryWalk&) { return true; });
}

void ixNextKey(IndexManagerT* manager, DictionaryCursorT* cursor, uint8_t* key, uint32_t* records,
               uint32_t* hits, int32_t* status) {
  GiveWord(manager, cursor, key, records, hits, status,
           [](DictionaryWalk& walk) { return walk.NextKey(); });
}

void ixPreviousKey(IndexManagerT* manager, DictionaryCursorT* cursor, uint8_t* key,
                   uint32_t* records, uint32_t* hits, int32_t* status) {
  GiveWord(manager, cursor, key, records, hits, status,
           [](DictionaryWalk& walk) { return walk.PreviousKey(); });
}

QueryVectorBaseT* ixGetCurrentQueryVector(IndexManagerT* manager, DictionaryCursorT* cursor,
                                          int32_t* status) {
  return Guard(status,
               [&] { return ToHandle(manager->Retrieve().Walk(*cursor).GetCurrentQueryVector()); });
}

void ixOutputStatsFile(IndexManagerT* manager, const char* path, int32_t* status) {
  Guard(status, [&] { manager->Retrieve().OutputStatsFile(path); });
}
