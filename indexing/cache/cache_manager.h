// Keeps the cache of per-document indexes within its limit.

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support/files/path_name.h"

namespace quelvix {

// One cache file, as a scan found it.
struct CBGCacheFileInfo {
  std::string key;
  uint32_t size = 0;
  HXTimeRec modified{};
  bool locked = false;

  // Older files come first.
  bool operator<(const CBGCacheFileInfo& other) const;
};

// The locks only mark the files that are in use, so that no eviction or purge takes them.
// Everything here runs on the host's thread.
class CBGIndexCacheManager : public CmiAlloc {
 public:
  // Enables the manager, deletes what earlier processes left unfinished and brings the cache
  // within its limit.
  void Init();

  static CHXPathName IndexPathFromDocId(std::string_view key);

  // Locks nest. What is no key is ignored.
  void LockIndex(std::string_view key);
  void UnLockIndex(std::string_view key);
  bool IsLocked(std::string_view key) const;

  // Counts the usage anew and answers the cache files, oldest first.
  std::vector<CBGCacheFileInfo> PopulateUsageVector(bool cleanUp);
  // When the limit is reached, evicts the oldest files down to three quarters of it. False when
  // locked files stand in the way.
  bool CreateSpace(bool cleanUp);
  void IncrementSpaceUsage(uint32_t bytes);
  // Purges the cache, extracted embedded indexes included.
  bool DeleteUnlockedIndexes();

  uint64_t Usage() const { return usage_; }

 private:
  uint64_t usage_ = 0;
  bool enabled_ = false;
  std::vector<std::string> locks_;
};

inline std::unique_ptr<CBGIndexCacheManager> gpBGIndexCacheManager;

// Holds one lock on a key for as long as it lives. It may outlive the manager.
class CacheLock {
 public:
  explicit CacheLock(std::string_view key);
  CacheLock(const CacheLock&) = delete;
  CacheLock& operator=(const CacheLock&) = delete;
  ~CacheLock();

 private:
  std::string key_;
};

}  // namespace quelvix
