/*
 * Runs queries and reads back record IDs and record data through manager->Retrieve(), with
 * failures turned into status codes by Guard. A ranked query gives a vector handle that belongs to
 * the caller. Record data can come in pieces: ixRetrieveRecordData names the record and works with
 * a cursor, and ixRetrieveMoreRecordData takes a cursor but no record number, so it must come
 * after.
 */
#include <algorithm>
#include <array>

#include "engine/core/api/copy_out.h"
#include "engine/core/api/guard.h"
#include "engine/core/api/handles.h"
#include "engine/core/api/vector_handle.h"
#include "engine/query/language/hex.h"
#include "engine/zephrel.h"

using zephrel::Guard;

QueryVectorBaseT* ixProcessQuery(IndexManagerT* manager, const char* rankedText,
                                 const char* booleanText, int32_t* status) {
  return Guard(status, [&] {
    return ToHandle(manager->Retrieve().ProcessRankedQuery(
        rankedText, booleanText, manager->rankedLimit, manager->normalize));
  });
}

void ixFindRecordID(IndexManagerT* manager, const char* idText, uint32_t* record, int32_t* status) {
  *record = Guard(status, [&] { return manager->Retrieve().FindRecordID(idText); });
}

void ixRetrieveRecordID(IndexManagerT* manager, uint8_t* buffer, uint8_t size, uint32_t* length,
                        char* hexOut, uint32_t record, int32_t* status) {
  *length = Guard(status, [&] {
    // size is a uint8_t, so 255 bytes are enough for any size asked for. The ID is read here first
    // because both outputs are optional: a caller may want the bytes, the hex form, or just the
    // length.
    std::array<uint8_t, UINT8_MAX> bytes;
    const uint32_t count = manager->Retrieve().GetRecordID({bytes.data(), size}, record);
    const zephrel::ByteView id(bytes.data(), count);
    if (buffer != nullptr) std::ranges::copy(id, buffer);
    if (hexOut != nullptr) {
      zephrel::CopyOut(zephrel::BinaryWordToHexWord(zephrel::AsText(id)), hexOut);
    }
    return count;
  });
}

void ixRetrieveRecordData(IndexManagerT* manager, uint8_t* buffer, uint32_t size, uint32_t* length,
                          uint32_t record, ZephrelDataCursorT* cursor, int32_t* status) {
  *length = Guard(status, [&] {
    return manager->Retrieve().GetRecordInfo({buffer, size}, record, *cursor);
  });
}

void ixRetrieveMoreRecordData(IndexManagerT* manager, uint8_t* buffer, uint32_t size,
                              uint32_t* length, ZephrelDataCursorT* cursor, int32_t* status) {
  *length = Guard(status, [&] {
    return manager->Retrieve().GetMoreRecordInfo({buffer, size}, *cursor);
  });
}
