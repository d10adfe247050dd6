#pragma once

#include <cstdint>
#include <span>

#include "engine/core/format/partition_header.h"
#include "engine/core/io/file.h"

namespace zephrel {

// Reads the item that a partition stores with each record: its data, or its identifier. It has
// windows of its own on the file, one for the table and one for the items.
class RecordItemReader {
 public:
  // Offsets count from the start of the partition.
  struct Sections {
    RecordItemLayout layout;
    uint32_t tableStart;
    uint32_t dataStart;
  };

  RecordItemReader(FileClassT& file, uint32_t partitionStart, const PartitionHeader& header,
                   const Sections& sections);

  // Where the record's item lies. It is empty for a record that the partition does not have.
  PartitionHeader::Section Locate(uint32_t record);
  // Reads as much of the stretch as the buffer takes, and returns the number of bytes.
  uint32_t Read(PartitionHeader::Section stretch, std::span<uint8_t> buffer);

 private:
  uint32_t ReadTableEntry();

  uint32_t partitionStart_;
  const PartitionHeader& header_;
  Sections sections_;
  FileClassT table_;
  FileClassT data_;
};

}  // namespace zephrel
