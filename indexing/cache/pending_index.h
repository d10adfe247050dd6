// A cache file in the making.

#pragma once

#include <string>

#include "indexing/cache/cache_manager.h"
#include "indexing/cache/index_path.h"
#include "indexing/session/indexing_session.h"

namespace quelvix {

// An empty index holds the key's place, while the session fills a second file that replaces it in
// one step. So whenever the process is killed, no file that is half written lies under a key.
//
// The key is locked while the object lives. Unless it was published, both files go with it.
class PendingIndex {
 public:
  explicit PendingIndex(const CachedIndex& index);
  ~PendingIndex();

  // Creates both files and starts the session.
  bool Start(IndexingSession& session);
  // Puts the index of a session that ended well under its key, and counts it as cache usage when
  // it lies in the cache.
  void Publish();

 private:
  CacheLock lock_;
  CHXPathName finalPath_;
  CHXPathName workPath_;
  bool isInCache_;  // Not an index that a query builds for itself.
  bool published_ = false;
};

}  // namespace quelvix
