#pragma once

#include <cstdint>

#include "engine/core/format/index_options.h"
#include "engine/core/io/file.h"

// The header of the main index file, which docs/formats/main-file.md describes.

namespace zephrel {

inline constexpr uint32_t kIndexHeaderPosition = 4096;

// The magic and both copies.
inline constexpr uint32_t kIndexHeaderSize = 484;

inline constexpr uint32_t kMaxPartitions = 2048;

// The two formats differ only in the size of a location record.
enum class IndexFormat : uint32_t { kShortLocations = 0xD8BE8174, kLongLocations = 0xADEAFCAB };

constexpr uint32_t LocationRecordSize(IndexFormat format) {
  return format == IndexFormat::kShortLocations ? 256 : 2048;
}

enum IndexState : uint32_t { kCleanIndex = 1, kNewIndex = 2, kSessionStarted = 3 };

// Times are in seconds since 1970.
struct IndexHeaderInfoT {
  IndexFormat format = IndexFormat::kShortLocations;
  uint32_t stamp = 0;
  uint32_t partitionCount = 0;
  uint32_t firstPartition = 0;  // This and the next are 0 in a distributed index.
  uint32_t lastPartition = 0;
  uint32_t endOfPartitions = 0;
  uint32_t deletedListOffset = 0;
  uint32_t endOfFile = 0;
  uint32_t deletedCount = 0;
  uint32_t state = kNewIndex;
  uint32_t created = 0;
  uint32_t modified = 0;
  IndexingOptionsT options;
  uint32_t stampAgain = 0;  // It differs from the stamp in a copy that was torn.
};

// Reads the magic and both copies at the file's position, and answers the first copy unless only
// the second is whole. It throws kIxReadError, or kIxCorrupt for an unknown magic and for a header
// that contradicts itself.
IndexHeaderInfoT ReadIndexHeaderInfo(FileClassT& file);

// Writes the magic and two equal copies, both with the stamp.
bool WriteIndexHeaderInfo(FileClassT& file, IndexHeaderInfoT header, uint32_t stamp);

}  // namespace zephrel
