/*
 * Reads a regular file into a string block by block, after checking its kind and size first by
 * name and then on the open descriptor, which is the one read.
 */
#include "host/files/read_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "host/core/errors.h"
#include "host/files/descriptor.h"

namespace plenavo {
namespace {

constexpr size_t kMebibyte = size_t{1} << 20;
constexpr size_t kBlockSize = 64 * 1024;

[[noreturn]] void RaiseTooLarge(size_t largest) {
  // A limit of 3145728 gives "3 MiB", one of 1000 gives "1000 bytes".
  const std::string size = largest % kMebibyte == 0 ? std::to_string(largest / kMebibyte) + " MiB"
                                                    : std::to_string(largest) + " bytes";
  Raise(FileError(EFBIG), "larger than " + size + ", and not read");
}

void CheckKind(const struct stat& facts, size_t largest) {
  if (S_ISLNK(facts.st_mode)) Raise(FileError(ELOOP), "a symbolic link, which is not followed");
  if (S_ISDIR(facts.st_mode)) RaiseFileError(EISDIR);
  if (!S_ISREG(facts.st_mode)) Raise(FileError(EINVAL), "not a regular file");
  if (static_cast<uint64_t>(facts.st_size) > largest) RaiseTooLarge(largest);
}

}  // namespace

std::optional<std::string> ReadWholeFile(int folder, const std::filesystem::path& name,
                                         size_t largest) {
  // Looked at before it is opened, since even opening a device may do something.
  struct stat facts {};
  if (fstatat(folder, name.c_str(), &facts, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno == ENOENT) return std::nullopt;
    RaiseFileError(errno);
  }
  CheckKind(facts, largest);
  // Should a pipe take the name after the first look, O_NONBLOCK keeps the open from waiting for a
  // writer.
  const Descriptor file(
      openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  // A name removed since the first look counts as missing too.
  if (!file && errno == ENOENT) return std::nullopt;
  if (!file || fstat(file.Get(), &facts) != 0) RaiseFileError(errno);
  // What has the name may have changed since the first look.
  CheckKind(facts, largest);

  std::string contents;
  // The count starts at 1 only to enter the loop. The read that finds the end follows a size
  // check, so no result exceeds the limit.
  for (ssize_t count = 1; count > 0;) {
    // It may grow while it is read.
    if (contents.size() > largest) RaiseTooLarge(largest);
    const size_t size = contents.size();
    contents.resize(size + kBlockSize);
    count = TEMP_FAILURE_RETRY(read(file.Get(), contents.data() + size, kBlockSize));
    if (count < 0) RaiseFileError(errno);
    // Drops the unfilled rest of the block: a first read of 100 bytes leaves 100, not 65536.
    contents.resize(size + count);
  }
  return contents;
}

}  // namespace plenavo
