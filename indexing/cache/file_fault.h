// Why a file of the cache could not be used, told as the client words it.

#pragma once

#include <cstdint>
#include <utility>

#include "host/api/query.h"
#include "support/files/path_name.h"

namespace quelvix {

// A file of the cache that is removed, and why.
using SpoiledCacheFile = std::pair<CHXPathName, CacheFileFault>;

// Goes first by what lies at the name, which must be an item of kind `expected` and no link, and
// then by the engine's status on opening it.
CacheFileFault FaultOfCacheFile(const CHXPathName& file, HXItemKind expected, int32_t engineStatus);

// Whether the item at the name is the kind that belongs there, and no link.
bool IsOfKind(const CHXPathName& file, HXItemKind expected);

// Whether the file opens for reading. Call it only for a file that IsOfKind: a pipe never opens.
bool CanBeRead(const CHXPathName& file);

}  // namespace quelvix
