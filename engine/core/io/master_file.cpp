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

constexpr unsigned kPrivatePermissions = 0600;
constexpr unsigned kOrdinaryPermissions = 0666;

int FlagsOf(OpenMode mode) {
  switch (mode) {
    case OpenMode::kCreate: return O_RDWR | O_CREAT | O_TRUNC;
    case OpenMode::kUpdate: return O_RDWR;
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
    return file_.Open(name_, FlagsOf(mode), kOrdinaryPermissions, FileTable::kOpenFiles);
  }
  if (!created_) return mode == OpenMode::kCreate && CreateTemporary();
  return file_.Open(name_, FlagsOf(mode) | O_NOFOLLOW, kPrivatePermissions,
                    readOnly_ ? FileTable::kOpenFiles : FileTable::kTemporaryFiles);
}

bool MasterFile::CreateTemporary() {
  while (!file_.Open(name_, O_RDWR | O_CREAT | O_EXCL, kPrivatePermissions,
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
