// Where the cached index of a document lies, and how far it has come.

#pragma once

#include <string>
#include <string_view>

#include "host/api/types.h"
#include "indexing/cache/cache_files.h"

namespace quelvix {

enum class IndexState { kNone = 0, kNotBuiltYet = 1, kPresent = 2, kNoIdentifier = 3 };

// Key and path are empty without a cache folder, and for a document without an identifier.
struct CachedIndex {
  IndexState state = IndexState::kNone;
  std::string key;
  std::string path;  // As the engine takes it.
};

// The key is a digest of the document's modification identifier and of its file's size and
// modification time: the identifier alone is shared by documents that differ.
CachedIndex miPDDocGetIndexPath(PDDoc doc);
bool miPDDocHasModificationID(PDDoc doc);

// An index that a query builds for itself and deletes afterwards, under a key that no other index
// of this process has. Its path is empty when the host has no temporary folder.
CachedIndex NewTemporaryIndex();
IndexState StateOf(const CachedIndex& index);

// The same for the document at a path. One that does not open has no index and no identifier.
CachedIndex miHXPNGetIndexPath(const CHXPathName& path);
bool miHXPNHasModificationID(const CHXPathName& path);

// Deletes the cache file at a CachedIndex's path, or the link that has its name. Host errors are
// swallowed: the answer is whether it went.
bool SearchDeleteThisBGIndex(const std::string& path);

}  // namespace quelvix
