#pragma once

#include <sys/stat.h>

#include <array>
#include <cstdint>
#include <optional>

#include "host/files/path.h"

namespace plenavo {

// Changes whenever its file is written, replaced or given other rights.
using FileStamp = std::array<int64_t, 7>;

// Only a local file that exists has one.
inline std::optional<FileStamp> StampOf(const Path& path) {
  struct stat status {};
  if (!path.Local() || stat(path.Local()->c_str(), &status) != 0) return std::nullopt;
  return FileStamp{static_cast<int64_t>(status.st_dev),
                   static_cast<int64_t>(status.st_ino),
                   status.st_size,
                   status.st_mtim.tv_sec,
                   status.st_mtim.tv_nsec,
                   status.st_ctim.tv_sec,
                   status.st_ctim.tv_nsec};
}

}  // namespace plenavo
