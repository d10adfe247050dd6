/*
 * Serves engine-wide values that need no index handle: the wildcard limit, which is one global for
 * the whole process, the status texts and the compile time.
 */
#include "engine/core/api/copy_out.h"
#include "engine/core/base/status_message.h"
#include "engine/core/btree/dictionary_functions.h"
#include "engine/zephrel.h"

void ixSetMaximumWildcardTestLimit(uint32_t limit) {
  zephrel::Global_MaxWildcardKeysToLookAt = limit;
}

void ixGetMaximumWildcardTestLimit(uint32_t* limit) {
  *limit = zephrel::Global_MaxWildcardKeysToLookAt;
}

const char* ixGetStatusMessage(const int32_t* code, char* buffer, uint32_t size) {
  return zephrel::GetStatus(*code, buffer, size);
}

// No sizes are passed: date needs room for 11 characters and time for 8, each with a terminator.
void ixGetLibraryCompileDateAndTime(char* date, char* time) {
  zephrel::CopyOut(__DATE__, date);
  zephrel::CopyOut(__TIME__, time);
}
