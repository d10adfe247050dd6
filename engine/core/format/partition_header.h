#pragma once

#include <cstdint>

#include "engine/core/format/index_options.h"
#include "engine/core/io/file.h"

namespace zephrel {

inline constexpr uint32_t kPartitionHeaderSize = 650;

// Where the dictionary's own header lies inside the partition header.
inline constexpr uint32_t kDictionaryHeaderOffset = 10;

inline constexpr uint32_t kDictionaryPageSize = 4096;

// The header of a partition, apart from its dictionary's. Every start counts from the partition's
// first byte and is 0 for a section that is not there. See docs/formats/partition.md.
struct PartitionHeader {
  struct Section {
    uint32_t start = 0;
    uint32_t length = 0;
  };

  // Reads the header at the file's position and leaves the position after it. Throws kIxReadError
  // when the bytes are not there, and kIxCorrupt unless the partition lies inside the file and
  // every section, and every table of one entry for each record, inside the partition.
  static PartitionHeader Read(FileClassT& file);

  // Writes zeros in the place of the dictionary's header.
  bool Write(FileClassT& file) const;

  ListMode Mode() const { return options.Mode(); }

  IndexingOptionsT options;
  bool hasWordLists = false;
  Section wordData;
  uint32_t wordCount = 0;
  bool hasDocumentWeights = false;
  Section termFrequencies;
  Section weights;
  float smallestWeight = 0;
  float largestWeight = 0;
  float weightStep = 0;
  uint32_t wordCountsStart = 0;
  uint32_t recordCount = 0;
  uint32_t recordInfoTableStart = 0;
  uint32_t recordDataStart = 0;
  uint32_t recordIdTableStart = 0;
  uint32_t recordIdDataStart = 0;
  uint32_t length = 0;
};

}  // namespace zephrel
