#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/format/record_deleter.h"
#include "engine/core/manager/main_file.h"
#include "engine/core/manager/optimization_bounds.h"
#include "engine/core/manager/partition_locations.h"
#include "engine/query/reader/partition_reader.h"

namespace zephrel {

// The loaded partitions of an index: a reader for each, and in a distributed index its file. The
// records of a partition are numbered after those of all the partitions before it.
class PartitionSet {
 public:
  PartitionSet(MainFile& mainFile, PartitionLocations& locations, ZephrelRecordDeleterT& deleted)
      : mainFile_(mainFile), locations_(locations), deleted_(deleted) {}

  PartitionReaders Readers() const { return readers_; }
  uint32_t RecordCount() const;

  // Its length is 0 when the partition is not loaded.
  PartitionFacts GetPartitionLength(uint32_t number) const;

  // True when every partition is loaded.
  bool Loaded() const { return loaded_; }

  // Loads the partitions that are not loaded yet. After a failure, those before it stay loaded.
  void Load();
  void Unload();

  void ReloadDistributedPartition(uint32_t number);

 private:
  void LoadPartitions();
  void LoadDistributedIndexForRetrieval(uint32_t first);
  std::unique_ptr<PartitionReaderT> LoadPartition(uint32_t number, uint32_t offset);
  std::unique_ptr<PartitionReaderT> LoadDistributedPartition(uint32_t number,
                                                             std::unique_ptr<FileClassT>& file);
  void Add(std::unique_ptr<PartitionReaderT> reader);
  void CountRecsBeforePartitions();

  MainFile& mainFile_;
  PartitionLocations& locations_;
  ZephrelRecordDeleterT& deleted_;
  std::vector<std::unique_ptr<FileClassT>> files_;  // They outlive their readers.
  std::vector<std::unique_ptr<PartitionReaderT>> readers_;
  bool loaded_ = false;
};

}  // namespace zephrel
