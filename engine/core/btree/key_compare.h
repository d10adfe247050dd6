#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "engine/core/base/bytes.h"

// Inside the engine a key is a string_view, whose order is that of pstrcmp. On disk and in the flat
// interface it has a length byte in front.

namespace zephrel {

inline std::string_view KeyText(const uint8_t* key) { return AsText({key + 1, key[0]}); }

// The key must not be longer than 255 bytes.
inline void StoreKey(std::string_view text, uint8_t* key) {
  key[0] = static_cast<uint8_t>(text.size());
  std::ranges::copy(AsBytes(text), key + 1);
}

// The length of the common prefix.
inline size_t CountNumCharsTheSame(std::string_view a, std::string_view b) {
  return static_cast<size_t>(std::ranges::mismatch(a, b).in1 - a.begin());
}

// The difference of the first unequal bytes, taken as unsigned, or else of the lengths.
int pstrcmp(const uint8_t* a, const uint8_t* b);

// These ignore case and answer -1, 0 or 1. Where the last two stop without having found a
// difference, at a NUL or after `count` characters, the bytes that stand there decide as they are.
int MemICmp(const char* a, const char* b, size_t count);
int StrICmp(const char* a, const char* b);
int StrNICmp(const char* a, const char* b, size_t count);

// Returns the end of the text.
char* StrLwr(char* text);

void printPstring(const uint8_t* key);

}  // namespace zephrel
