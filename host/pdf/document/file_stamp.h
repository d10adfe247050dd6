#pragma once

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "host/files/path.h"

namespace plenavo {

// Changes whenever its file is written, replaced or given other rights.
using FileStamp = std::array<int64_t, 7>;

// Only a file that exists has one.
inline std::optional<FileStamp> StampOf(const std::filesystem::path& file) {
  struct stat status {};
  if (stat(file.c_str(), &status) != 0) return std::nullopt;
  return FileStamp{static_cast<int64_t>(status.st_dev),
                   static_cast<int64_t>(status.st_ino),
                   status.st_size,
                   status.st_mtim.tv_sec,
                   status.st_mtim.tv_nsec,
                   status.st_ctim.tv_sec,
                   status.st_ctim.tv_nsec};
}

// Only a local file that exists has one.
inline std::optional<FileStamp> StampOf(const Path& path) {
  return path.Local() ? StampOf(*path.Local()) : std::nullopt;
}

// Whether two stamps tell of one file with the same contents. Renaming a file changes only the
// time of its last change of status, which the last two fields hold.
inline bool HasSameContents(const FileStamp& stamp, const FileStamp& other) {
  return std::equal(stamp.begin(), stamp.end() - 2, other.begin());
}

}  // namespace plenavo
