#include "support/strings/hex.h"

#include <charconv>

namespace quelvix {
namespace {

constexpr int kBase = 16;

int ValueAt(std::string_view digits, size_t index) {
  int value = 0;
  if (index < digits.size()) std::from_chars(&digits[index], &digits[index] + 1, value, kBase);
  return value;
}

}  // namespace

std::string ToHex(std::string_view bytes, std::string_view digits) {
  std::string text;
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

}  // namespace quelvix
