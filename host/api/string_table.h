// What the writer and the reader of a packed string table agree on. See
// docs/formats/string-tables.md.

#pragma once

#include <cstdint>
#include <string_view>

namespace string_table {

inline constexpr std::string_view kSignature{"ZString Binary Format\x02\x05\0\0", 25};
inline constexpr uint8_t kCountsMark = 0x59;

// Ends a chain of the lookup index.
inline constexpr uint16_t kNoRow = 0xFFFF;

constexpr uint32_t BucketOf(std::string_view key, uint32_t bucketCount) {
  uint32_t hash = 0;
  for (const char letter : key) hash = hash * 31 + static_cast<uint8_t>(letter);
  return hash % bucketCount;
}

}  // namespace string_table
