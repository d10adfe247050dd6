// What the host says about each character, asked once and remembered. Every unit here is
// big-endian. For the host's thread only.

#pragma once

#include <array>
#include <cstdint>

#include "common/words/word.h"

namespace quelvix {

struct CharacterFacts {
  enum Trait : uint16_t {
    kKnown = 1 << 0,
    kLetter = 1 << 1,
    kDigit = 1 << 2,
    kPunctuation = 1 << 3,  // The class that filtering is about.
    kSpace = 1 << 4,
    kCombiningMark = 1 << 5,
    kHasLowerCase = 1 << 6,
    kDecomposes = 1 << 7,
    kHasPlainForm = 1 << 8,
    kBoundary = 1 << 9,       // Punctuation that stands around words, such as a quotation mark.
    kSentenceMark = 1 << 10,  // Such as a full stop.
    kOpeningBracket = 1 << 11,
    kClosingBracket = 1 << 12,
  };
  // Decomposing leaves a word without these as it is, whatever is folded.
  static constexpr uint16_t kChangedByDecomposing = kDecomposes | kHasPlainForm | kCombiningMark;
  static constexpr uint16_t kFilteredOut = kPunctuation | kSpace;

  const char16_t* decomposition;  // Terminated; null without one.
  char16_t lower;
  char16_t plain;
  uint16_t traits;
};

// By code point, so that the characters of one script lie together.
inline std::array<CharacterFacts, 0x10000> gCharacterFacts;

void LearnCharacter(char16_t unit);

inline const CharacterFacts& FactsOf(char16_t unit) {
  const CharacterFacts& facts = gCharacterFacts[Flipped(unit)];
  if (!facts.traits) [[unlikely]] {
    LearnCharacter(unit);
  }
  return facts;
}

// The traits that any unit of the word has. Most words have none that calls for work.
inline uint16_t TraitsOf(WordView word) {
  uint16_t traits = 0;
  for (const char16_t unit : word) traits |= FactsOf(unit).traits;
  return traits;
}

inline bool IsDiacritic(char16_t unit) {
  return FactsOf(unit).traits & CharacterFacts::kCombiningMark;
}

// Full- and half-width forms and kana, which keep their form unless width is folded.
constexpr bool IsWidthSensitiveUnit(char16_t unit) {
  const char16_t code = Flipped(unit);
  return (code >= u'\uFF01' && code <= u'\uFF9F') || (code >= u'\u3041' && code <= u'\u30FE');
}

}  // namespace quelvix
