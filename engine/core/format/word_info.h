#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/core/base/bytes.h"
#include "engine/core/format/index_options.h"

namespace zephrel {

// The value of a dictionary key: its counts, and its posting list or the place of that.
struct WordIndexInfoT {
  uint32_t hits = 0;
  uint32_t records = 0;
  ListMode mode = ListMode::kRecord;
  bool onDisk = false;
  ByteView inlineList;        // Unless onDisk; it points into the decoded value.
  uint32_t filePosition = 0;  // If onDisk.

  // The number of entries in the list.
  uint32_t Entries() const { return mode == ListMode::kWord ? hits : records; }
};

inline constexpr uint32_t kMaxWordInfoBytes = 17;

// Codes everything but the inline list, which follows directly, and answers the number of bytes.
// The file position counts from the start of the word-data section.
uint32_t CompressWordInfo(const WordIndexInfoT& info, std::span<uint8_t, kMaxWordInfoBytes> out);

// Decodes a value of the partition whose word-data section lies at the given place of its file;
// the file position comes out counted from the start of that file. Nothing when the value is
// damaged: it ends early, has an unknown mode, or promises more entries than its list has room for.
std::optional<WordIndexInfoT> DecodeWordInfo(ByteView value, uint32_t wordDataStart,
                                             uint32_t wordDataLength);

}  // namespace zephrel
