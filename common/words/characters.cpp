#include "common/words/characters.h"

#include "host/api/characters.h"

namespace quelvix {

void LearnCharacter(char16_t unit) {
  CharacterFacts facts = {host::DecompositionOf(unit), unit, unit, CharacterFacts::kKnown};
  if (char16_t lower = 0; host::LowerCaseOf(unit, &lower)) facts.lower = lower;
  // A 0 inside a word would end it for the host.
  if (unit == 0) facts.plain = kSpaceUnit;
  if (char16_t plain = 0; host::PlainFormOf(facts.plain, &plain)) facts.plain = plain;

  const auto note = [&facts](CharacterFacts::Trait trait, bool holds) {
    if (holds) facts.traits |= trait;
  };
  const uint16_t characterClass = host::CharacterClass(unit);
  note(CharacterFacts::kLetter, characterClass & kCharLetter);
  note(CharacterFacts::kDigit, characterClass & kCharDigit);
  note(CharacterFacts::kPunctuation, characterClass & kCharPunctuation);
  note(CharacterFacts::kBoundary, characterClass & kCharBoundary);
  note(CharacterFacts::kSentenceMark, characterClass & kCharSentenceMark);
  note(CharacterFacts::kOpeningBracket, characterClass & kCharOpeningBracket);
  note(CharacterFacts::kClosingBracket, characterClass & kCharClosingBracket);
  note(CharacterFacts::kSpace, characterClass & kCharSpace);
  note(CharacterFacts::kCombiningMark, host::IsCombiningMark(unit));
  note(CharacterFacts::kHasLowerCase, facts.lower != unit);
  note(CharacterFacts::kDecomposes, facts.decomposition);
  note(CharacterFacts::kHasPlainForm, facts.plain != unit);
  gCharacterFacts[Flipped(unit)] = facts;
}

}  // namespace quelvix
