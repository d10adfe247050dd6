#include "indexing/cache/cache_files.h"

#include <string>

#include "common/plugin_state.h"

namespace quelvix {

CHXPathName CacheFilePath(std::string_view key, const char* extension) {
  if (!gpCacheDir || !*gpCacheDir) return {};
  CHXPathName path = *gpCacheDir;
  path.appendFile(std::string(key).c_str(), extension);
  return path;
}

}  // namespace quelvix
