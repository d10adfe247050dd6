/*
 * Marks records as deleted, takes marks back and reports on them. Each call runs within Guard, so
 * an exception from the deletion list reaches the caller as a status. Calls that only ask go
 * through DeletedRecords, and those that alter marks through DeletedRecordsToChange.
 */
#include "engine/core/api/guard.h"
#include "engine/core/api/handles.h"
#include "engine/zephrel.h"

using zephrel::Guard;

// A failure answers 0 as well, so the status must be checked before a 0 is taken to mean that the
// record stands.
BooleanT ixIsRecordDeleted(IndexManagerT* manager, uint32_t record, int32_t* status) {
  return Guard(status, [&] { return manager->DeletedRecords().IsRecordDeleted(record); });
}

void ixDeleteRecordNum(IndexManagerT* manager, uint32_t record, int32_t* status) {
  Guard(status, [&] { manager->DeletedRecordsToChange().DeleteRecordNum(record); });
}

void ixUnDeleteRecordNum(IndexManagerT* manager, uint32_t record, int32_t* status) {
  Guard(status, [&] { manager->DeletedRecordsToChange().UnDeleteRecordNum(record); });
}

void ixDeleteRecordNums(IndexManagerT* manager, const uint32_t* records, uint32_t count,
                        int32_t* status) {
  Guard(status, [&] { manager->DeletedRecordsToChange().DeleteRecordNums({records, count}); });
}

void ixUnDeleteRecordNums(IndexManagerT* manager, const uint32_t* records, uint32_t count,
                          int32_t* status) {
  Guard(status, [&] { manager->DeletedRecordsToChange().UnDeleteRecordNums({records, count}); });
}

uint32_t ixGetNumberOfRecordsDeleted(IndexManagerT* manager, int32_t* status) {
  return Guard(status, [&] { return manager->DeletedRecords().GetNumberOfRecordsDeleted(); });
}

// No size comes with `out`, so the caller must have made enough room beforehand.
uint32_t ixOutputDeletedRecords(IndexManagerT* manager, uint32_t* out, int32_t* status) {
  return Guard(status, [&] { return manager->DeletedRecords().OutputDeletedRecords(out); });
}
