// A folder walk reaches items whose paths are longer than the system lets one path be. They can
// still be looked at and listed, one stretch of the path at a time.

#pragma once

#include <sys/stat.h>

#include <filesystem>

#include "host/files/descriptor.h"

namespace plenavo {

// Opens a folder of an absolute path of any length with the flags of open(2). An empty descriptor
// leaves the cause in errno.
Descriptor OpenFolder(const std::filesystem::path& folder, int flags);

// Answers 0, or the cause in the manner of errno. The flags are those of statx(2).
int ExamineItem(const std::filesystem::path& item, int flags, struct statx& status);

}  // namespace plenavo
