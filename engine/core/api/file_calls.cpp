/*
 * Lets flat callers choose where temporary files go, close files by force and reset the tables of
 * open files.
 */
#include "engine/core/api/guard.h"
#include "engine/core/io/system_file.h"
#include "engine/core/io/temporary_names.h"
#include "engine/zephrel.h"

using zephrel::Guard;

void ixSetLocationForTemporaryFiles(const char* directory) {
  zephrel::SetTemporaryPrefix(directory ? directory : "");
}

char* ixGetLocationForTemporaryFiles(char* out) {
  // If fetching the prefix throws, it comes back empty and the caller receives just a NUL.
  const std::string prefix = Guard(zephrel::TemporaryPrefix);
  // The number of characters copied is also the place of the NUL.
  out[prefix.copy(out, prefix.size())] = '\0';
  return out;
}

void ixForceCloseOfTemporaryFiles(int32_t* status) {
  Guard(status, zephrel::FileClassT_ForceCloseOfAllTemporaryFiles);
}

void ixForceCloseOfAllFiles(int32_t* status) {
  Guard(status, zephrel::FileClassT_ForceCloseOfAllOpenFiles);
}

void ixResetOpenFileTables(int32_t which, int32_t* status) {
  Guard(status, [&] { zephrel::FileClassT_ResetOpenFileTables(which); });
}
