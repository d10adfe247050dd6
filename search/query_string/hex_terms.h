// Terms of the engine's short form: "0x" and the bytes of a key in hexadecimal.

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/words/word.h"

namespace quelvix {

inline constexpr char kWildcard = '*';
// Opens a number section. The engine measures a term up to its first blank, so the blank keeps a
// field's name, which may be longer in digits than a term can be, out of that measure.
inline constexpr std::string_view kNumberSectionStart = "# ";

constexpr char GetLowerHexChar(uint8_t byte) { return "0123456789ABCDEF"[byte % 16]; }
constexpr char GetHigherHexChar(uint8_t byte) { return GetLowerHexChar(byte / 16); }

// Empty for an empty tag.
std::string GetHexTag(std::string_view tag);

// The engine's own conversion of plain text.
std::string ConvertQuery(const std::string& text);

// For a reader that takes the bytes of '\', '*' and '?' for what they are in a pattern. The engine
// does not: it looks up whatever is written in digits.
struct Escaping {
  bool backslash = false;
  bool wildcards = false;
};

// Appends the four digits of a word's unit.
void AppendCharacter(std::string& text, char16_t unit, Escaping escaping = {});
std::string DigitsOf(WordView word);

// Makes the terms for page text in `terms` name another prefix, given as a term.
std::string Replace0x54WithOtherObject(std::string_view terms, std::string_view prefix);

// A term of a query that has a wildcard before or after its text, in bytes. The head is what a key
// begins with, up to its separator: "TO:" of "0x544F3A*0065*".
struct WildcardTerm {
  std::string head;
  std::string text;
  bool leading = false;
  bool trailing = false;
};

// The query's terms of page text and the like whose text stands next to a wildcard.
std::vector<WildcardTerm> WildcardTermsOf(std::string_view query);

// Whether the engine would refuse the query for a term that is too long. Such a term is left whole:
// cut short, it would also stand for every word that shares its beginning.
bool HasTermTooLongForEngine(std::string_view query);

}  // namespace quelvix
