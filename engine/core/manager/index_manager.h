#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/build/indexer.h"
#include "engine/core/manager/creation_parameters.h"
#include "engine/core/manager/open_index.h"
#include "engine/core/manager/optimization_control.h"
#include "engine/core/manager/retrieval.h"
#include "engine/query/language/token_queue.h"

namespace zephrel {

// The object behind an index handle. It creates indexes, and holds one open at a time; what needs
// one throws kIxIndexNotLoaded without it. Destroying a manager does not save its deletions.
class IndexManagerT {
 public:
  IndexManagerT() { ResetIndexManager(); }

  bool HasSignature() const { return signature_ == kHandleSignature; }

  // Writes an empty index and leaves it closed. An unknown index type throws kIxBadParameter.
  void Create(const IndexCreationParametersT& params) const;

  // Closes the index that is open. One that cannot be written is opened read-only, even when it
  // was asked for with kUpdate.
  void Open(const std::string& path, OpenMode mode);

  // Takes an open main file that stands at its magic. No deleted records are read.
  void LoadIndex(std::unique_ptr<FileClassT> file);

  // The index stays open when its deletions cannot be saved.
  void Close();
  void ReloadIndex();

  // It is forgotten when the index is closed.
  void SetBaseDirectory(std::string_view directory);

  // Starts the indexer with the options of the index.
  void IMStartIndexingSession(IndexerT& indexer);

  void StartRetrievalSession();
  void EndRetrievalSession();

  OpenIndex& Index();
  OptimizationControl& Optimization();

  // Without a retrieval session these throw kIxNotReadyForSearching. Changes to the deleted records
  // are kept only by an index that can be written; on any other they throw kIxReadOnly.
  void RequireRetrievalSession() const;
  const ZephrelRecordDeleterT& DeletedRecords() const;
  ZephrelRecordDeleterT& DeletedRecordsToChange();
  // This needs a loaded partition as well.
  Retrieval Retrieve() const;

  // These count nothing without an open index, and the last two nothing that is not loaded.
  uint32_t NumPartitions() const { return index_ ? index_->mainFile.Header().partitionCount : 0; }
  uint32_t RecordCount() const { return index_ ? index_->partitions.RecordCount() : 0; }
  PartitionReaders Readers() const {
    return index_ ? index_->partitions.Readers() : PartitionReaders();
  }

  uint32_t GetNumberOfUnoptimizedInsertions() const { return std::max(NumPartitions(), 1u) - 1; }

  // The settings of ranked queries, which outlast the index.
  uint32_t rankedLimit = 1000;
  bool normalize = false;

  // For a caller who collects a query's operands itself.
  PendingTokens tokens;

 private:
  void ClearIndexManager();
  void ResetIndexManager();

  uint32_t signature_ = kHandleSignature;
  IndexFormat format_ = IndexFormat::kShortLocations;  // Of the index that was opened last.
  uint32_t resetTime_ = 0;
  std::string baseDirectory_;
  OpenMode openedWith_ = OpenMode::kUpdate;  // By the last Open that succeeded.
  std::unique_ptr<OpenIndex> index_;
  std::unique_ptr<OptimizationControl> optimization_;
};

}  // namespace zephrel
