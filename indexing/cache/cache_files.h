// The names of the files in the cache folder.

#pragma once

#include <cstdint>
#include <string_view>

#include "support/files/path_name.h"

namespace quelvix {

inline constexpr size_t kCacheKeyLength = 32;
inline constexpr char kIndexExtension[] = "idx";
// A file that is still being written. What a killed process leaves goes at the next start.
inline constexpr char kUnfinishedExtension[] = "tmp";
// The size of an index file that holds no record yet.
inline constexpr uint32_t kEmptyIndexSize = 4580;
// The keys of the indexes that queries build for themselves begin so, and so did the one key that
// they all shared in the cache folder before. Such a file there was left by a killed process.
inline constexpr std::string_view kTemporaryKeyPrefix = "QuarnPlenavoTemporary";
inline bool IsTemporaryKey(std::string_view key) { return key.starts_with(kTemporaryKeyPrefix); }

// A file of an index that a query builds for itself lies in the process's own temporary folder,
// which no other process reads and which goes with it; any other in the cache folder. Without a
// path when there is no such folder.
CHXPathName CacheFilePath(std::string_view key, const char* extension);

}  // namespace quelvix
