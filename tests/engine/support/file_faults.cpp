/*
 * Lets a test make the engine's file operations fail. Each __wrap_ function asks Fails about its
 * call by name, and Fails puts the question to the function held by the living FileFaults. On a
 * yes the wrapper returns -1 with errno set, otherwise it passes the call to the C library.
 */
#include "tests/engine/support/file_faults.h"

#include <sys/stat.h>
#include <sys/types.h>

#include <cerrno>

namespace zephrel {
namespace {

// Points into the living FileFaults, or is null when there is none. There is one slot, so two
// objects must not live at the same time.
const FileFaults::Decision* gpFails = nullptr;

bool Fails(std::string_view call) {
  // The function is asked at each wrapped call, so it can count calls and fail a chosen one.
  if (!gpFails || !(*gpFails)(call)) return false;
  errno = EIO;
  return true;
}

}  // namespace

// Takes the address of the member, not of the parameter, which ends with the constructor. The
// class cannot be copied, so the address holds.
FileFaults::FileFaults(Decision fails) : fails_(std::move(fails)) { gpFails = &fails_; }

FileFaults::~FileFaults() { gpFails = nullptr; }

// The linker sends each call to its __wrap_ function, and __real_ to the C library.
extern "C" {

int __real_open(const char* path, int flags, mode_t mode);
int __real_close(int file);
ssize_t __real_pread(int file, void* bytes, size_t count, off_t offset);
ssize_t __real_pwrite(int file, const void* bytes, size_t count, off_t offset);
int __real_fstat(int file, struct stat* facts);
int __real_ftruncate(int file, off_t length);
int __real_rename(const char* from, const char* to);
int __real_unlink(const char* path);

int __wrap_open(const char* path, int flags, mode_t mode) {
  return Fails("open") ? -1 : __real_open(path, flags, mode);
}

int __wrap_close(int file) {
  // The file is closed even when a failure is reported, so a test does not leak descriptors.
  const int result = __real_close(file);
  return Fails("close") ? -1 : result;
}

ssize_t __wrap_pread(int file, void* bytes, size_t count, off_t offset) {
  return Fails("pread") ? -1 : __real_pread(file, bytes, count, offset);
}

ssize_t __wrap_pwrite(int file, const void* bytes, size_t count, off_t offset) {
  if (!Fails("pwrite")) return __real_pwrite(file, bytes, count, offset);
  // Leaves a torn write behind: of 4096 bytes, 2048 reach the file. A write of one byte leaves
  // nothing, as 1 / 2 is 0.
  __real_pwrite(file, bytes, count / 2, offset);
  return -1;
}

int __wrap_fstat(int file, struct stat* facts) {
  return Fails("fstat") ? -1 : __real_fstat(file, facts);
}

int __wrap_ftruncate(int file, off_t length) {
  return Fails("ftruncate") ? -1 : __real_ftruncate(file, length);
}

int __wrap_rename(const char* from, const char* to) {
  // On a failure the real call is not made, so both names stay as they were.
  return Fails("rename") ? -1 : __real_rename(from, to);
}

int __wrap_unlink(const char* path) { return Fails("unlink") ? -1 : __real_unlink(path); }

}  // extern "C"

}  // namespace zephrel
