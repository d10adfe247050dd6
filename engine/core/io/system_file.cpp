/*
 * Reads and writes files by position through POSIX descriptors, and enters each open object in one
 * of two process-wide tables. Every transfer holds the object's own mutex and checks the
 * descriptor first, so after a forced close by another thread it fails instead of using a number
 * that may belong to another file by then. The engine lock guards the tables. CloseAll takes each
 * object's mutex while it holds that lock, so code that holds the mutex must not ask for the
 * engine lock.
 */
#include "engine/core/io/system_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <unordered_set>

#include "engine/core/base/mutex.h"

namespace zephrel {
namespace {

enum TableChoice { kEveryTable = 0, kOpenTable = 1, kTemporaryTable = 2, kBothTables = 3 };

// The tables are never destroyed, since a file may be closed while the process exits.
std::unordered_set<SystemFile*>& Entries(FileTable table) {
  static auto* const tables = new std::array<std::unordered_set<SystemFile*>, 2>;
  return (*tables)[static_cast<size_t>(table)];
}

}  // namespace

bool SystemFile::Open(const std::string& path, int flags, unsigned permissions, FileTable table) {
  Close();
  // O_NONBLOCK does nothing to a regular file, and keeps a named pipe from hanging the call.
  const int descriptor = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, permissions);
  if (descriptor < 0) return false;
  descriptor_ = descriptor;
  table_ = table;
  const EngineLock lock;
  Entries(table).insert(this);
  return true;
}

// The entry is erased first, under the engine lock, so that CloseAll cannot reach an object whose
// destructor has got past this step. After a forced close there is no entry left and the
// descriptor is already closed, which counts as success.
bool SystemFile::Close() {
  if (!table_) return true;
  {
    const EngineLock lock;
    Entries(*table_).erase(this);
  }
  table_.reset();
  return CloseDescriptor();
}

bool SystemFile::CloseDescriptor() {
  const std::lock_guard lock(mutex_);
  const int descriptor = descriptor_.exchange(kClosed);
  return descriptor == kClosed || ::close(descriptor) == 0;
}

std::optional<uint32_t> SystemFile::Read(uint32_t offset, std::span<uint8_t> buffer) {
  const std::lock_guard lock(mutex_);
  if (!IsOpen()) return std::nullopt;
  uint32_t done = 0;
  while (done < buffer.size()) {
    const ssize_t count =
        ::pread(descriptor_, buffer.data() + done, buffer.size() - done, off_t{offset} + done);
    // Zero marks the end of the file: 20 bytes asked for at offset 90 of a 100-byte file give 10,
    // then 0, and the answer is 10.
    if (count == 0) break;
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count > 0) done += static_cast<uint32_t>(count);
  }
  return done;
}

bool SystemFile::Write(uint32_t offset, ByteView bytes) {
  const std::lock_guard lock(mutex_);
  if (!IsOpen()) return false;
  bool retried = false;
  for (uint32_t done = 0; done < bytes.size();) {
    const ssize_t count =
        ::pwrite(descriptor_, bytes.data() + done, bytes.size() - done, off_t{offset} + done);
    if (count > 0) {
      done += static_cast<uint32_t>(count);
    } else if (count == 0 || errno != EINTR) {
      // Interrupted calls are repeated without limit, but one Write forgives only a single other
      // failure or empty write, even when bytes got through in between.
      if (retried) return false;
      retried = true;
    }
  }
  return true;
}

bool SystemFile::Truncate(uint32_t length) {
  const std::lock_guard lock(mutex_);
  return IsOpen() && ::ftruncate(descriptor_, length) == 0;
}

std::optional<uint64_t> SystemFile::Length() {
  const std::lock_guard lock(mutex_);
  struct stat facts {};
  if (!IsOpen() || ::fstat(descriptor_, &facts) != 0) return std::nullopt;
  return facts.st_size;
}

void SystemFile::CloseAll(FileTable table) {
  const EngineLock lock;
  for (SystemFile* file : Entries(table)) file->CloseDescriptor();
  Entries(table).clear();
}

void SystemFile::ForgetAll(FileTable table) {
  const EngineLock lock;
  Entries(table).clear();
}

void FileClassT_ForceCloseOfAllTemporaryFiles() {
  SystemFile::CloseAll(FileTable::kTemporaryFiles);
}

void FileClassT_ForceCloseOfAllOpenFiles() { SystemFile::CloseAll(FileTable::kOpenFiles); }

void FileClassT_ResetOpenFileTables(int which) {
  // Values outside 0 to 3 match no case and forget nothing.
  const bool both = which == kEveryTable || which == kBothTables;
  if (both || which == kOpenTable) SystemFile::ForgetAll(FileTable::kOpenFiles);
  if (both || which == kTemporaryTable) SystemFile::ForgetAll(FileTable::kTemporaryFiles);
}

}  // namespace zephrel
