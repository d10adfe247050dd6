#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "engine/core/format/record_deleter.h"
#include "engine/query/vectors/query_vector.h"
#include "engine/zephrel.h"

namespace zephrel {

// A word of the dictionary, without its type byte. The text lasts until the reader moves on.
struct DictionaryWord {
  std::string_view text;
  uint32_t records = 0;
  uint32_t hits = 0;
};

// What the index manager asks of each partition. Record numbers are the partition's own. The
// versions here have nothing to give.
class IndexReaderT {
 public:
  // A move has no answer where it leaves the words of the dictionary.
  virtual std::optional<DictionaryWord> CurrentKey() { return std::nullopt; }
  virtual std::optional<DictionaryWord> PreviousKey() { return std::nullopt; }
  virtual std::optional<DictionaryWord> NextKey() { return std::nullopt; }

  // These fill as much of the buffer as they can, and return the number of bytes.
  virtual uint32_t ReadRecordInfo(std::span<uint8_t>, uint32_t /*record*/, ZephrelDataCursorT&) {
    return 0;
  }
  virtual uint32_t ReadMoreRecordInfo(std::span<uint8_t>, ZephrelDataCursorT&) { return 0; }
  virtual uint32_t ReadRecordID(std::span<uint8_t>, uint32_t /*record*/) { return 0; }

  // The set of deleted records may be null.
  virtual VectorPtr FindRecordID(std::string_view /*hexKey*/, const ZephrelRecordDeleterT*) {
    return nullptr;
  }
  virtual VectorPtr ProcessQuery(std::string_view /*query*/, const ZephrelRecordDeleterT*) {
    return nullptr;
  }

 protected:
  ~IndexReaderT() = default;
};

}  // namespace zephrel
