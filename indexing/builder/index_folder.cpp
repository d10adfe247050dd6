#include "indexing/builder/index_folder.h"

namespace quelvix {
namespace {

CHXPathName FileIn(CHXPathName folder, const std::string& name) {
  folder.appendFile(name.c_str());
  return folder;
}

}  // namespace

CHXPathName MainIndexPath(const CHXPathName& folder) { return FileIn(folder, "index.idx"); }

std::string DataFileName(int32_t number) { return "index" + std::to_string(number) + ".idx"; }

CHXPathName DataFilePath(const CHXPathName& folder, int32_t number) {
  return FileIn(folder, DataFileName(number));
}

std::optional<int32_t> FreeDataFileNumber(const CHXPathName& folder) {
  for (int32_t number = 1; number <= kMaxDataFiles; ++number) {
    if (!DataFilePath(folder, number).isExistingFile()) return number;
  }
  return std::nullopt;
}

}  // namespace quelvix
