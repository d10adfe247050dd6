#pragma once

#include <cstdint>

#include "engine/core/base/bytes.h"
#include "engine/core/format/index_options.h"
#include "engine/core/io/temporary_file.h"

namespace zephrel {

// The two sections that hold the records' data, or their identifiers. Either may be null.
struct RecordItemFiles {
  TemporaryFile table;
  TemporaryFile data;
};

// Writes one item for each record into temporary files. It throws kIxCannotOpen when they cannot be
// made, and kIxWriteError.
class RecordItemWriter {
 public:
  explicit RecordItemWriter(RecordItemLayout layout);

  // Starts the next record's item. What is too long is cut, and a fixed item is filled up with
  // zeros.
  void Store(ByteView bytes);

  // Adds to the item. False, and nothing is added, when a fixed item has no room for the bytes.
  bool StoreMore(ByteView bytes);

  RecordItemFiles Finish();

  // False for an index that keeps no such items.
  bool Keeps() const { return layout_.kind != RecordItemLayout::Kind::kNone; }
  bool Covers(uint32_t records) const { return !Keeps() || count_ == records; }
  uint32_t Count() const { return count_; }
  uint64_t GetDiskSpaceUsage() const;

 private:
  void WriteBoundary();

  RecordItemLayout layout_;
  RecordItemFiles files_;
  uint32_t count_ = 0;
  uint32_t room_ = 0;  // What the current fixed item still lacks.
};

}  // namespace zephrel
