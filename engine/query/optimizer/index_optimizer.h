#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/build/compressor/index_compressor.h"
#include "engine/core/base/status.h"
#include "engine/core/format/record_deleter.h"
#include "engine/query/optimizer/record_renumbering.h"
#include "engine/query/reader/partition_reader.h"

namespace zephrel {

// Merges a span of consecutive partitions into one, without their deleted records and with the
// others numbered from 1 in their old order. It only reads the index. The operations are declared
// in the order of their use, and one optimiser serves one optimisation.
class IndexOptimizerT : public IndexCompressorT {
 public:
  // The first loads partitions that follow one another in a file, the second one more partition.
  void LoadIndexFile(const std::string& path, uint32_t offset, uint32_t count);
  void AddIndexPartition(const std::string& path, uint32_t offset);

  // `deleted` may be null. It knows the span's first record as `firstRecord`. A partition whose
  // options are not the index's throws kIxCorrupt.
  void StartOptimizationSession(const IndexingOptionsT& options,
                                const ZephrelRecordDeleterT* deleted, uint32_t firstRecord);

  // Overrides the size of fixed record data that the session took from the options.
  void SetRecordInfo(bool fixed, uint32_t size) {
    header_.options.fixedRecordDataSize = fixed ? size : 0;
  }

  // Sets the status to kIxNothingLeft, and makes no file, when every record is deleted.
  void Optimize(Status status);
  TemporaryFile GetOptimizedIndexFile() { return std::move(result_); }

  void CloseAllPartitions();

 private:
  void LoadPartition(std::unique_ptr<FileClassT> file, uint32_t offset);
  template <typename Visit>
  void ForEachSurvivor(const PartitionReaderT& reader, Visit visit) const;
  template <typename Visit>
  void ForEachSurvivorsEntry(const PartitionReaderT& reader, uint32_t start, uint32_t absent,
                             Visit visit) const;

  void OptimizeWordIndex(Status status);
  void OptimizeRecordTable();
  TemporaryFile OptimizeDocumentWeightTable(WeightRange& range) const;
  TemporaryFile OptimizeWordCounts() const;
  void OptimizePartitionRecordCount() { header_.recordCount = numbers_.Survivors(); }
  void OptimizeRecordIDs(Status status);
  void OptimizeRecordData(Status status);

  std::vector<std::unique_ptr<FileClassT>> files_;  // They outlive their readers.
  std::vector<std::unique_ptr<PartitionReaderT>> readers_;
  uint32_t totalRecords_ = 0;
  RecordRenumbering numbers_;
  TemporaryFile result_;
};

}  // namespace zephrel
