/*
 * Opens and closes indexing sessions and settles who owns the IndexerT in between. A start call
 * hands the caller a bare pointer, and a successful end, activation or abort deletes the object.
 * ixEndIndexingSession does in one call what ixFinalProcessIndex and then ixMakeIndexActive do in
 * two. Distributed sessions start without a manager, and a separate call adds a partition to an
 * index by its path.
 */
#include <memory>

#include "engine/core/api/guard.h"
#include "engine/core/api/handles.h"
#include "engine/zephrel.h"

using zephrel::Guard;
using zephrel::Status;

namespace {

// The part of the progress range that goes to writing the partition.
constexpr double kFinalProcessShare = 0.9;

void MakeActive(IndexManagerT& manager, IndexerT* indexer, uint32_t* progress, uint32_t range,
                Status status) {
  if (!indexer) return;
  zephrel::OpenIndex& index = manager.Index();
  zephrel::Require(indexer->HasEnded(), kIxGeneralError);
  // From here the indexer is deleted whether the data is added or an exception comes. The checks
  // stand above this line, so a failure there leaves the indexer with the caller.
  const std::unique_ptr<IndexerT> released(indexer);
  index.AddIndexingDataToIndex(*indexer, progress, range, status);
}

}  // namespace

IndexerT* ixStartIndexingSession(IndexManagerT* manager, int32_t* status) {
  return Guard(status, [&] {
    auto indexer = std::make_unique<IndexerT>();
    manager->IMStartIndexingSession(*indexer);
    return indexer.release();
  });
}

void ixEndIndexingSession(IndexManagerT* manager, IndexerT* indexer, uint32_t* progress,
                          uint32_t range, int32_t* status) {
  Guard(status, [&] {
    // With a range of 100, writing the partition is given the progress up to 90, and MakeActive
    // then works towards 100.
    indexer->EndIndexingSession(progress, static_cast<uint32_t>(kFinalProcessShare * range),
                                Status(status));
    // A cancel seen here ends the call before MakeActive takes ownership, so the caller still has
    // an indexer to abort.
    Status(status).Checkpoint();
    MakeActive(*manager, indexer, progress, range, Status(status));
  });
}

void ixFinalProcessIndex(IndexManagerT*, IndexerT* indexer, uint32_t* progress, uint32_t range,
                         int32_t* status) {
  Guard(status, [&] { indexer->EndIndexingSession(progress, range, Status(status)); });
}

void ixMakeIndexActive(IndexManagerT* manager, IndexerT* indexer, uint32_t* progress,
                       uint32_t range, int32_t* status) {
  Guard(status, [&] { MakeActive(*manager, indexer, progress, range, Status(status)); });
}

void ixAbortIndexingSession(IndexerT* indexer) {
  if (indexer) indexer->AbortIndexingSession();
  delete indexer;
}

IndexerT* ixStartDistributedIndexingSession(const IndexCreationParametersT* params,
                                            int32_t* status) {
  return Guard(status, [&] {
    auto indexer = std::make_unique<IndexerT>();
    indexer->StartTextIndexingSession(params->options);
    return indexer.release();
  });
}

void ixEndDistributedIndexingSession(IndexerT* indexer, uint32_t* progress, uint32_t range,
                                     int32_t* status) {
  Guard(status, [&] {
    indexer->EndIndexingSession(progress, range, Status(status));
    Status(status).Checkpoint();
    // The index file is reached through the indexer, so Keep has to run before the delete. An
    // error or cancel above skips both, and the indexer remains the caller's.
    zephrel::Keep(indexer->GetIndexFile());
    delete indexer;
  });
}

void ixAppendDistributedDataToIndex(IndexManagerT* manager, const char* path, int32_t* status) {
  Guard(status, [&] { manager->Index().AddPartitionToDistributedIndex(path); });
}
