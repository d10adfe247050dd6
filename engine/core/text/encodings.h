#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Conversions to and from the encodings that libstemmer takes. Each pair loses nothing.

namespace zephrel {

std::string CodePage850ToLatin1(std::string_view text);
std::string Latin1ToCodePage850(std::string_view text);

// Each code unit is taken as a character, the halves of a surrogate pair too.
std::string UnitsToUtf8(std::span<const uint16_t> units);
std::vector<uint16_t> Utf8ToUnits(std::string_view text);

}  // namespace zephrel
