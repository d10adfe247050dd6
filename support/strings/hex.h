// Bytes as pairs of hexadecimal digits, the high one first.

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quelvix {

inline constexpr std::string_view kUpperHexDigits = "0123456789ABCDEF";
inline constexpr std::string_view kLowerHexDigits = "0123456789abcdef";

std::string ToHex(std::string_view bytes, std::string_view digits);

// Takes either case. Any other character counts as 0, and so does a missing last digit.
std::string FromHex(std::string_view digits);

// The value of one digit, in either case; none for any other character.
std::optional<int> HexDigitValue(char32_t character);

}  // namespace quelvix
