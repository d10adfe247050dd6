/*
 * Converts between raw bytes and hexadecimal text; FromHex decodes two digits at a time through
 * ValueAt, while HexDigitValue can tell a character that is no digit from a 0.
 */
#include "support/strings/hex.h"

#include <charconv>

namespace quelvix {
namespace {

constexpr int kBase = 16;
constexpr int kFirstLetterValue = 10;

// from_chars leaves the value at 0 when the character is no digit, and an index past the end reads
// nothing, so "4" decodes as 0x40.
int ValueAt(std::string_view digits, size_t index) {
  int value = 0;
  if (index < digits.size()) std::from_chars(&digits[index], &digits[index] + 1, value, kBase);
  return value;
}

}  // namespace

std::string ToHex(std::string_view bytes, std::string_view digits) {
  std::string text;
  // The unsigned type keeps bytes above 0x7F from giving a negative index: 0xAF picks digits 10
  // and 15.
  for (const unsigned char byte : bytes) text.append({digits[byte / kBase], digits[byte % kBase]});
  return text;
}

std::string FromHex(std::string_view digits) {
  std::string bytes;
  for (size_t at = 0; at < digits.size(); at += 2) {
    bytes += static_cast<char>(ValueAt(digits, at) * kBase + ValueAt(digits, at + 1));
  }
  return bytes;
}

std::optional<int> HexDigitValue(char32_t character) {
  if (character >= U'0' && character <= U'9') return static_cast<int>(character - U'0');
  if (character >= U'a' && character <= U'f') {
    return static_cast<int>(character - U'a') + kFirstLetterValue;
  }
  if (character >= U'A' && character <= U'F') {
    return static_cast<int>(character - U'A') + kFirstLetterValue;
  }
  return std::nullopt;
}

}  // namespace quelvix
