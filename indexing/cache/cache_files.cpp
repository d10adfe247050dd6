#include "indexing/cache/cache_files.h"

#include <string>

#include "common/plugin_state.h"

namespace quelvix {

CHXPathName CacheFilePath(std::string_view key, const char* extension) {
  CHXPathName path;
  if (IsTemporaryKey(key)) {
    if (path.initSpecialFolder(kCategoryUser, kFolderTemporary, true) != 0) return {};
  } else if (gpCacheDir && *gpCacheDir) {
    path = *gpCacheDir;
  } else {
    return {};
  }
  path.appendFile(std::string(key).c_str(), extension);
  return path;
}

}  // namespace quelvix
