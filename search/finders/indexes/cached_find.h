// Searches one document through its index in the cache, which it builds first when there is none.

#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "indexing/background/background_indexer.h"
#include "indexing/cache/cache_manager.h"
#include "search/finders/document_finder.h"
#include "search/finders/indexes/document_hits.h"
#include "search/finders/indexes/file_info.h"

namespace quelvix {

// One step searches the index. Each further step reports a page, from the query's start page on.
class CIndexedFind : public DocumentFinder {
 public:
  // Keeps the cache file of `cacheKey` from being evicted until it has been searched.
  CIndexedFind(const DocumentSource& source, SearchQueryKey key, std::string_view cacheKey);
  ~CIndexedFind() override;

  bool DoWork() override;
  bool IsWaitingOnThread() const override { return indexer_ && indexer_->IsWaitingOnThread(); }

 private:
  enum class Outcome { kSearched, kBadQuery, kUnusable };

  // These answer whether work remains.
  bool FindIndex();
  bool StartBuilding(bool ownIndex);
  bool Search(const std::string& indexPath);
  bool ReportWithoutPages();
  bool ReportNextPage();
  bool ReportFailure();
  bool ReportUnbuilt();

  Outcome PopulateAllHits(const std::string& indexPath);
  // False, and nothing done, when the file cannot be removed.
  bool Replace(const std::string& indexPath);
  void SendDocInfo() const;
  void DeleteTemporaryIndex();

  std::optional<CacheLock> lock_;
  std::unique_ptr<BackGroundIndexCreator> indexer_;
  bool built_ = false;
  bool ranOutOfSpace_ = false;  // While it built an index.
  // Set once this finder has begun to build an index for this search alone.
  std::optional<CachedIndex> temporaryIndex_;
  CacheFileFault fault_ = kCacheFileDamaged;  // Of an index that could not be used.
  _t_DocumentHits hits_;
  std::optional<CFileInfo> info_;
  size_t nextPage_ = 0;
};

}  // namespace quelvix
