// Words, as indexes store them: UTF-16 with the most significant byte of each unit first.

#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "host/api/words.h"
#include "support/text/text.h"

namespace quelvix {

using Word = std::u16string;
using WordView = std::u16string_view;

// The most units of a word that an index looks at.
inline constexpr size_t kMaxWordUnits = 126;
using WordBuffer = std::array<char16_t, kMaxWordUnits>;

// Turns a unit of a word into the host's byte order, and back.
constexpr char16_t Flipped(char16_t unit) {
  if constexpr (std::endian::native == std::endian::big) return unit;
  return static_cast<char16_t>(unit << 8 | unit >> 8);
}

inline constexpr char16_t kSpaceUnit = Flipped(u' ');

inline void FLIP_BYTES(std::span<char16_t> units) {
  for (char16_t& unit : units) unit = Flipped(unit);
}

// The units of a word from the host's word finder, in the host's byte order.
inline std::u16string_view UnitsOf(HXWord word) {
  return {host::WordUnits(word), static_cast<size_t>(host::WordLength(word))};
}

// Copies as many units in the host's byte order as fit into `buffer`, as a word.
inline std::span<char16_t> CopyAsWord(std::u16string_view hostUnits, std::span<char16_t> buffer) {
  if (hostUnits.size() < buffer.size()) buffer = buffer.first(hostUnits.size());
  for (size_t i = 0; i < buffer.size(); ++i) buffer[i] = Flipped(hostUnits[i]);
  return buffer;
}

// Whether a space or a line's end follows the word, rather than the next word straight away.
inline bool IsFollowedByBlank(HXWord word) {
  return host::WordFlags(word) & (kWordBeforeSpace | kWordEndsLine);
}

constexpr WordView ViewOf(std::span<const char16_t> units) { return {units.data(), units.size()}; }

Word WordOf(std::u16string_view hostUnits);
// Empty for a null text.
Word WordOf(HXText text);
CHXText TextOf(WordView word);

// Terminated copies in host memory. There is none of an empty word.
HostBlock<char16_t> VectorToString(WordView word);
HostBlock<char> miStringToChars(std::string_view bytes);

}  // namespace quelvix
