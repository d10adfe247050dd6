/*
 * Writes keys as hexadecimal terms and reads such terms back out of a query. Writing goes byte by
 * byte through AppendByte, so a word's unit takes four digits, high byte first, plus two for each
 * escape. The two functions that scan a query look for "0x", measure the run of term characters
 * after it and resume where that run ended.
 */
#include "search/query_string/hex_terms.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "common/words/word_keys.h"
#include "engine/zephrel.h"
#include "support/strings/hex.h"

namespace quelvix {
namespace {

constexpr std::string_view kTermStart = "0x";
constexpr std::string_view kTextTermStart = "0x54";
// Lacks '?', which thus ends a term whose length is measured. The pattern set has it, so that a
// term with '?' is read whole and then dropped, not mistaken for its first part.
constexpr std::string_view kTermCharacters = "0123456789ABCDEFabcdefx*";
constexpr std::string_view kPatternCharacters = "0123456789ABCDEFabcdefx*?";
constexpr size_t kMaxTermLength = 200;

void AppendByte(std::string& text, uint8_t byte) {
  text += GetHigherHexChar(byte);
  text += GetLowerHexChar(byte);
}

bool IsWildcardCode(char16_t code) { return code == u'*' || code == u'?'; }

// The bytes of hexadecimal digits; none for an odd count, or for anything else.
std::optional<std::string> BytesOf(std::string_view digits) {
  const auto isDigit = [](char digit) { return HexDigitValue(digit).has_value(); };
  if (digits.size() % 2 != 0 || !std::ranges::all_of(digits, isDigit)) return std::nullopt;
  return FromHex(digits);
}

}  // namespace

std::string GetHexTag(std::string_view tag) {
  std::string term(tag.empty() ? "" : kTermStart);
  for (const char byte : tag) AppendByte(term, static_cast<uint8_t>(byte));
  return term;
}

std::string ConvertQuery(const std::string& text) {
  // As much room as the engine's conversion asks for.
  std::string converted(4 * text.size() + 2, '\0');
  ixConvertQuery(text.c_str(), converted.data());
  // Cuts off the unused room, which would otherwise stay in the string as zeros.
  converted.resize(std::strlen(converted.c_str()));
  return converted;
}

// With `wildcards` each byte is tested by itself, so U+2A41 gives "5C2A41" although it is no
// asterisk. With `backslash` alone only the unit U+005C is escaped, as "005C5C"; U+5C41 stays
// "5C41".
void AppendCharacter(std::string& text, char16_t unit, Escaping escaping) {
  const char16_t code = Flipped(unit);
  for (const char16_t byte :
       std::array<char16_t, 2>{static_cast<uint8_t>(code >> 8), static_cast<uint8_t>(code)}) {
    const bool isEscaped = (escaping.wildcards && (IsWildcardCode(byte) || byte == u'\\')) ||
                           (escaping.backslash && code == u'\\' && byte == code);
    if (isEscaped) AppendByte(text, '\\');
    AppendByte(text, static_cast<uint8_t>(byte));
  }
}

std::string DigitsOf(WordView word) {
  std::string digits;
  for (const char16_t unit : word) AppendCharacter(digits, unit);
  return digits;
}

std::string Replace0x54WithOtherObject(std::string_view terms, std::string_view prefix) {
  std::string replaced;
  for (size_t at = 0; (at = terms.find(kTextTermStart)) != std::string_view::npos;) {
    replaced.append(terms.substr(0, at)).append(prefix);
    // What was replaced is never searched again, so a prefix that itself begins with "0x54" cannot
    // loop.
    terms.remove_prefix(at + kTextTermStart.size());
  }
  return replaced.append(terms);
}

std::vector<WildcardTerm> WildcardTermsOf(std::string_view query) {
  std::vector<WildcardTerm> terms;
  for (size_t at = 0; (at = query.find(kTermStart, at)) != std::string_view::npos;) {
    const size_t begin = at + kTermStart.size();
    at = std::min(query.find_first_not_of(kPatternCharacters, begin), query.size());
    std::string_view digits = query.substr(begin, at - begin);
    // The last wildcard goes first, so that a star found afterwards stands before the text.
    // "544F3A*0065*" leaves head "544F3A" and text "0065"; "544F3A0065*" leaves no star, and the
    // separator divides it below.
    const bool trailing = digits.ends_with(kWildcard);
    if (trailing) digits.remove_suffix(1);
    const size_t star = digits.find(kWildcard);
    if (star == std::string_view::npos && !trailing) continue;
    const std::string_view headDigits = digits.substr(0, star);
    const std::string_view textDigits =
        star == std::string_view::npos ? std::string_view() : digits.substr(star + 1);
    std::optional<std::string> head = BytesOf(headDigits);
    std::optional<std::string> text = BytesOf(textDigits);
    // A further star or a '?' inside either part is no digit, so such a term is skipped.
    if (!head || !text) continue;
    if (star == std::string_view::npos) {
      // Without a wildcard before it, the text follows the head's separator.
      const size_t separator = head->find(kKeySeparator);
      if (separator == std::string::npos) continue;
      *text = head->substr(separator + 1);
      head->resize(separator + 1);
    }
    if (head->empty() || text->empty()) continue;
    terms.push_back({.head = std::move(*head),
                     .text = std::move(*text),
                     .leading = star != std::string_view::npos,
                     .trailing = trailing});
  }
  return terms;
}

bool HasTermTooLongForEngine(std::string_view query) {
  for (size_t at = 0; (at = query.find(kTermStart, at)) != std::string_view::npos;) {
    const size_t end = std::min(query.find_first_not_of(kTermCharacters, at), query.size());
    const bool namesNumberField = query.substr(0, at).ends_with(kNumberSectionStart);
    // The length counts "0x" and wildcards. "0x544F3A" with 48 units is 8 + 192 = 200 characters
    // and passes; one wildcard more is too long.
    if (end - at > kMaxTermLength && !namesNumberField) return true;
    at = end;
  }
  return false;
}

}  // namespace quelvix
