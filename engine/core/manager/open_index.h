#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/build/indexer.h"
#include "engine/core/base/status.h"
#include "engine/core/format/record_deleter.h"
#include "engine/core/manager/main_file.h"
#include "engine/core/manager/partition_locations.h"
#include "engine/core/manager/partition_set.h"

namespace zephrel {

// Everything that a manager holds between opening an index and closing it, and the ways in which
// the index grows. A partition that is added while the others are loaded is loaded at once.
class OpenIndex {
 public:
  // Takes an open file that stands at its magic.
  OpenIndex(std::unique_ptr<FileClassT> file, uint32_t resetTime, const std::string& baseDirectory)
      : mainFile(std::move(file), resetTime), locations(mainFile, baseDirectory) {}
  OpenIndex(const OpenIndex&) = delete;
  OpenIndex& operator=(const OpenIndex&) = delete;

  // Takes the partition of an ended session, if it has one.
  void AddIndexingDataToIndex(IndexerT& indexer, uint32_t* progress, uint32_t end, Status status);

  // Takes a finished partition file. A single-file index deletes it once it has a copy.
  void AddPartitionToIndex(const std::string& path, Status status);

  // Throws kIxGeneralError unless the index is distributed.
  void AddPartitionToDistributedIndex(const std::string& path);

  MainFile mainFile;
  PartitionLocations locations;
  ZephrelRecordDeleterT deleted;
  PartitionSet partitions{mainFile, locations, deleted};
  bool retrieving = false;

 private:
  void CopyPartition(FileClassT& partition, uint32_t* progress, uint32_t end, Status status);
  void AppendLocation(const std::string& name, TemporaryFile partition);
  void TakeUpNewPartition();
};

}  // namespace zephrel
