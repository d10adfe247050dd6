// The data files of an index that has a folder of its own, one for each session. MainIndexPath
// names the main file beside them.

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "support/files/path_name.h"

namespace quelvix {

inline constexpr int32_t kMaxDataFiles = 249;

// Data files count from 1.
std::string DataFileName(int32_t number);
CHXPathName DataFilePath(const CHXPathName& folder, int32_t number);
// The lowest number that has no file yet.
std::optional<int32_t> FreeDataFileNumber(const CHXPathName& folder);

}  // namespace quelvix
