#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zephrel {

// The first byte of a dictionary key says what it stands for.
inline constexpr char kWordKeyType = 'H';
inline constexpr char kNumberKeyType = 'N';
inline constexpr char kRecordIdKeyType = 'm';

inline constexpr uint32_t kMaxKeyLength = 255;

inline std::string AddWordTypePrefix(std::string_view word) {
  return kWordKeyType + std::string(word);
}

inline std::string_view RemoveWordTypePrefix(std::string_view key) {
  return key.substr(key.empty() ? 0 : 1);
}

// A number is indexed once on each level: exactly on level 1, and on every further level by the
// block that holds it. Blocks start at 1 and grow fourfold from level to level.
inline constexpr uint32_t kNumberLevels = 16;

constexpr uint32_t NumberBlockSize(uint32_t level) { return uint32_t{1} << 2 * (level - 1); }

constexpr uint32_t NumberBlockStart(uint32_t level, uint32_t value) {
  return (value - 1) / NumberBlockSize(level) * NumberBlockSize(level) + 1;
}

// The key, without a length byte, of a field's block that begins at `start`.
inline std::string NumberKey(std::string_view field, uint32_t level, uint32_t start) {
  return kNumberKeyType + std::string(field) + "N:" + std::to_string(level) + "," +
         std::to_string(start);
}

}  // namespace zephrel
