#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "engine/core/io/file.h"

namespace zephrel {

// What a posting list holds. It is also the type of an index.
enum class ListMode : uint32_t {
  kRecord = 1,  // Records.
  kWord = 2,    // Records and word positions.
  kIdf = 3,     // Records and the number of occurrences in each.
};

constexpr bool IsListMode(uint32_t value) {
  return value >= static_cast<uint32_t>(ListMode::kRecord) &&
         value <= static_cast<uint32_t>(ListMode::kIdf);
}

// What the weight of a record is.
enum class RelevanceMode : uint32_t {
  kNone = 0,
  kVectorLength = 1,      // The length of its vector of 1 + ln(frequency).
  kLargestFrequency = 2,  // The frequency of its commonest word.
};

enum IndexFlag : uint32_t {
  kSingleFile = 0x1,
  kDistributed = 0x2,
  kVariableRecordData = 0x4,
  kFixedRecordData = 0x8,
  kRecordDataOffsets32 = 0x10,
  kRecordDataOffsets64 = 0x20,
  kVariableRecordIds = 0x40,
  kFixedRecordIds = 0x80,
  kRecordIdOffsets32 = 0x100,
  kRecordIdOffsets64 = 0x200,
  kRelevanceMode1 = 0x400,
  kRelevanceMode2 = 0x800,
};

inline constexpr uint32_t kMaxStoredRecordIdLength = 128;

// The option words that every header stores. The first holds the flags; the others are 0 in a new
// index, and are carried over as they were read.
inline constexpr size_t kOptionWords = 40;

// How one item for each record, its data or its identifier, is stored.
struct RecordItemLayout {
  enum class Kind {
    kNone,
    kVariable,  // A table of offsets, with one more for the end, and the items' bytes apart.
    kFixed,     // A table of the items themselves.
  };

  bool HoldsSameItemsAs(const RecordItemLayout& other) const {
    return kind == other.kind && (kind != Kind::kFixed || entrySize == other.entrySize);
  }

  Kind kind;
  uint32_t entrySize;    // Of the table: kLongSize or kOffsetSize, or the size of a fixed item.
  uint32_t longestItem;  // An item is cut to this length.
};

// The settings that an index is created with, and that each of its partitions repeats.
struct IndexingOptionsT {
  uint32_t indexType = 0;
  uint32_t fixedRecordDataSize = 0;
  uint32_t fixedRecordIdSize = 0;
  std::array<uint32_t, kOptionWords> words{};

  ListMode Mode() const { return static_cast<ListMode>(indexType); }
  bool Has(IndexFlag flag) const { return (words[0] & flag) != 0; }

  RelevanceMode Relevance() const {
    if (Has(kRelevanceMode2)) return RelevanceMode::kLargestFrequency;
    return Has(kRelevanceMode1) ? RelevanceMode::kVectorLength : RelevanceMode::kNone;
  }

  RecordItemLayout RecordDataLayout() const {
    return Layout(kVariableRecordData, kRecordDataOffsets32, kFixedRecordData, fixedRecordDataSize,
                  std::numeric_limits<uint32_t>::max());
  }

  RecordItemLayout RecordIdLayout() const {
    return Layout(kVariableRecordIds, kRecordIdOffsets32, kFixedRecordIds, fixedRecordIdSize,
                  kMaxStoredRecordIdLength);
  }

 private:
  RecordItemLayout Layout(IndexFlag variable, IndexFlag offsets32, IndexFlag fixed,
                          uint32_t fixedSize, uint32_t longestItem) const {
    using Kind = RecordItemLayout::Kind;
    if (Has(variable))
      return {Kind::kVariable, Has(offsets32) ? kLongSize : kOffsetSize, longestItem};
    return {Has(fixed) ? Kind::kFixed : Kind::kNone, fixedSize, fixedSize};
  }
};

}  // namespace zephrel
