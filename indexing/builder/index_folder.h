// The files of an index that has a folder of its own: the main file, and a data file for each
// session.

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "support/files/path_name.h"

namespace quelvix {

inline constexpr int32_t kMaxDataFiles = 249;

CHXPathName MainIndexPath(const CHXPathName& folder);

// Data files count from 1.
std::string DataFileName(int32_t number);
CHXPathName DataFilePath(const CHXPathName& folder, int32_t number);
// The lowest number that has no file yet.
std::optional<int32_t> FreeDataFileNumber(const CHXPathName& folder);

}  // namespace quelvix
