#include "indexing/builder/index_folder.h"

namespace quelvix {

std::string DataFileName(int32_t number) { return "index" + std::to_string(number) + ".idx"; }

CHXPathName DataFilePath(const CHXPathName& folder, int32_t number) {
  CHXPathName path = folder;
  path.appendFile(DataFileName(number).c_str());
  return path;
}

std::optional<int32_t> FreeDataFileNumber(const CHXPathName& folder) {
  for (int32_t number = 1; number <= kMaxDataFiles; ++number) {
    if (!DataFilePath(folder, number).isExistingFile()) return number;
  }
  return std::nullopt;
}

}  // namespace quelvix
