/*
 * Encodes bytes as lower-case hex digits and decodes them again. Writing goes through ctohex and
 * reading through PairValue, and the three HexWordToBinaryWord functions share DecodeTerm and
 * differ only in the bytes they ask it to escape.
 */
#include "engine/query/language/hex.h"

#include "engine/core/text/ascii.h"
#include "engine/core/text/wildcard_pattern.h"

namespace zephrel {
namespace {

constexpr std::string_view kDigits = "0123456789abcdef";

int DigitValue(char c) {
  if (IsDigit(c)) return c - '0';
  return IsHexDigit(c) ? ToLower(c) - 'a' + 10 : 0;
}

uint8_t PairValue(char high, char low) {
  return static_cast<uint8_t>(DigitValue(high) << 4 | DigitValue(low));
}

// Reading past the end yields a NUL, which is neither a digit nor a wildcard, so the loop stops
// there. A lone last digit is paired with 0: "0x4" gives the byte 0x40. An "x" inside the term
// counts as the digit 0.
std::string DecodeTerm(std::string_view text, std::string_view bytesToEscape) {
  const auto at = [&](size_t i) { return i < text.size() ? text[i] : '\0'; };
  std::string word;
  for (size_t i = at(0) == '0' && ToLower(at(1)) == 'x' ? kHexPrefix.size() : 0;;) {
    const char c = at(i);
    if (IsHexDigit(c) || ToLower(c) == 'x') {
      const auto byte = static_cast<char>(PairValue(c, at(i + 1)));
      // With "*?" to escape, "0x2a*" becomes a backslash, a star and a bare star, which keeps a
      // star of the word apart from the wildcard.
      if (IsOneOf(byte, bytesToEscape)) word.push_back(kWildcardEscape);
      word.push_back(byte);
      i += 2;
    } else if (c == kAnyRun || c == kAnyByte) {
      word.push_back(c);
      ++i;
    } else {
      return word;
    }
  }
}

}  // namespace

void ctohex(uint8_t byte, char* out) {
  out[0] = kDigits[byte >> 4];
  out[1] = kDigits[byte & 0xF];
}

// The high byte comes first: 0x12AB is written as "12ab".
void Uctohex(uint16_t unit, char* out) {
  ctohex(static_cast<uint8_t>(unit >> 8), out);
  ctohex(static_cast<uint8_t>(unit), out + 2);
}

uint8_t hextoc(const char* in) { return PairValue(in[0], in[1]); }

uint16_t UHexToC(const char* in) { return static_cast<uint16_t>(hextoc(in) << 8 | hextoc(in + 2)); }

void AppendHexPair(char byte, std::string& out) {
  char pair[2];
  ctohex(static_cast<uint8_t>(byte), pair);
  out.append(pair, sizeof pair);
}

std::string BinaryWordToHexWord(std::string_view word) {
  std::string term(kHexPrefix);
  for (const char byte : word) AppendHexPair(byte, term);
  return term;
}

std::string HexWordToBinaryWord(std::string_view text) { return DecodeTerm(text, ""); }

std::string HexWordToBinaryWord8(std::string_view text) { return DecodeTerm(text, "*?"); }

std::string HexWordToBinaryWord2(std::string_view text) { return DecodeTerm(text, "*?\\"); }

}  // namespace zephrel
