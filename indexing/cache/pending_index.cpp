#include "indexing/cache/pending_index.h"

#include "common/registry/index_paths.h"
#include "support/errors.h"

namespace quelvix {

PendingIndex::PendingIndex(const CachedIndex& index)
    : lock_(index.key),
      finalPath_(CacheFilePath(index.key, kIndexExtension)),
      workPath_(CacheFilePath(index.key, kUnfinishedExtension)),
      isInCache_(!IsTemporaryKey(index.key)) {}

PendingIndex::~PendingIndex() {
  if (published_) return;
  Guarded([this] { workPath_.rmFile(); });
  Guarded([this] { finalPath_.rmFile(); });
}

bool PendingIndex::Start(IndexingSession& session) {
  const std::optional<std::string> work = GetFullPath(workPath_);
  const auto createWorkFile = [&] {
    return session.CreateIndex(*work, IndexingSession::Layout::kSingleFile);
  };
  // Even the empty index gets its name only when it is whole.
  workPath_.rmFile();
  return work && createWorkFile() && workPath_.moveTo(finalPath_) && createWorkFile() &&
         session.Start(*work);
}

void PendingIndex::Publish() {
  published_ = workPath_.moveTo(finalPath_);
  HXFileSysItemProps item{};
  if (published_ && isInCache_ && gpBGIndexCacheManager && finalPath_.getProps(&item)) {
    gpBGIndexCacheManager->IncrementSpaceUsage(item.fileSize);
  }
}

}  // namespace quelvix
