#include "engine/core/io/master_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <limits>

#include "engine/core/io/temporary_names.h"

namespace zephrel {
namespace {

// Index files hold the words of the documents in them.
constexpr unsigned kPrivatePermissions = 0600;

// A file is written only under its own name, never through a link, and a file is created anew, so
// that no link or second name that another user planted in its place is written through.
int FlagsOf(OpenMode mode) {
  switch (mode) {
    case OpenMode::kCreate: return O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW;
    case OpenMode::kUpdate: return O_RDWR | O_NOFOLLOW;
    case OpenMode::kReadOnlyNoLinks: return O_RDONLY | O_NOFOLLOW;
    case OpenMode::kReadOnly: break;
  }
  return O_RDONLY;
}

}  // namespace

MasterFile::MasterFile(TemporaryName name)
    : name_(NextTemporaryName(name.prefix)), temporaryPrefix_(std::move(name.prefix)) {}

bool MasterFile::Open(OpenMode mode) {
  if (IsOpen()) return true;
  cache_.Clear();
  readOnly_ = mode == OpenMode::kReadOnly || mode == OpenMode::kReadOnlyNoLinks;
  if (!temporaryPrefix_) {
    // What had the name goes, but not what a link there leads to.
    if (mode == OpenMode::kCreate && ::unlink(name_.c_str()) != 0 && errno != ENOENT) return false;
    return file_.Open(name_, FlagsOf(mode), kPrivatePermissions, FileTable::kOpenFiles);
  }
  if (!created_) return mode == OpenMode::kCreate && CreateTemporary();
  // The temporary file is this process's own, and made again by truncating it.
  const int flags = mode == OpenMode::kCreate ? O_RDWR | O_CREAT | O_TRUNC : FlagsOf(mode);
  return file_.Open(name_, flags | O_NOFOLLOW, kPrivatePermissions,
                    readOnly_ ? FileTable::kOpenFiles : FileTable::kTemporaryFiles);
}

bool MasterFile::CreateTemporary() {
  while (!file_.Open(name_, FlagsOf(OpenMode::kCreate), kPrivatePermissions,
                     FileTable::kTemporaryFiles)) {
    if (errno != EEXIST) return false;
    name_ = NextTemporaryName(*temporaryPrefix_);
  }
  created_ = true;
  return true;
}

bool MasterFile::Close() { return file_.Close(); }

bool MasterFile::Exists() const { return ::access(name_.c_str(), R_OK) == 0; }

bool MasterFile::Remove() {
  if (!OwnsName() || ::unlink(name_.c_str()) != 0) return false;
  created_ = false;
  return true;
}

bool MasterFile::Rename(const std::string& newName) {
  if (!OwnsName() || std::rename(name_.c_str(), newName.c_str()) != 0) return false;
  created_ = false;
  return true;
}

std::optional<uint32_t> MasterFile::Length() {
  std::optional<uint64_t> length;
  if (IsOpen()) {
    length = file_.Length();
  } else if (struct stat facts{}; ::stat(name_.c_str(), &facts) == 0) {
    length = facts.st_size;
  }
  if (!length) return std::nullopt;
  return static_cast<uint32_t>(std::min<uint64_t>(*length, std::numeric_limits<uint32_t>::max()));
}

bool MasterFile::Write(uint32_t offset, ByteView bytes) {
  cache_.Clear();
  return file_.Write(offset, bytes);
}

bool MasterFile::Truncate(uint32_t length) {
  cache_.Clear();
  return file_.Truncate(length);
}

}  // namespace zephrel
