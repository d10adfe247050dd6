#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A hex term is how a word is written in a query: "0x" and two hex digits for each byte, with the
// wildcards "*" and "?" between the pairs.

namespace zephrel {

inline constexpr std::string_view kHexPrefix = "0x";

// Write two and four lower-case digits, without a NUL.
void ctohex(uint8_t byte, char* out);
void Uctohex(uint16_t unit, char* out);

// Read two and four digits. Any other character counts as the digit 0.
uint8_t hextoc(const char* in);
uint16_t UHexToC(const char* in);

void AppendHexPair(char byte, std::string& out);
std::string BinaryWordToHexWord(std::string_view word);

// These decode the hex term at the start of `text`, whose "0x" is optional, into bytes without a
// length byte. Wildcards between the pairs are copied. The first escapes nothing; the second puts a
// backslash before each "*" and "?" that was written as a pair; the third before each backslash
// too, which makes its result a wildcard pattern.
std::string HexWordToBinaryWord(std::string_view text);
std::string HexWordToBinaryWord8(std::string_view text);
std::string HexWordToBinaryWord2(std::string_view text);

}  // namespace zephrel
