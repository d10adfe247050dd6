// The steps that make two spellings of a word equal. Whoever makes a word, for an index, a query
// or a search page by page, makes it with these.
//
// Nothing here allocates unless it answers a Word. A step that takes a buffer writes no more than
// fits, and answers a view of the buffer, or of the source itself when it has nothing to change.

#pragma once

#include <span>

#include "common/words/characters.h"
#include "common/words/word.h"

namespace quelvix {

struct Folding {
  bool width = false;
  bool diacritics = false;  // Drop them.
};

// Replaces en and em dashes by hyphens.
inline void NormalizeDash(std::span<char16_t> word) {
  for (char16_t& unit : word) {
    if (unit == Flipped(u'\u2013') || unit == Flipped(u'\u2014')) unit = Flipped(u'-');
  }
}

inline char16_t myHXUCSToLower(char16_t unit) { return FactsOf(unit).lower; }
inline char16_t myHXUCSToLowerBE(char16_t unit) { return myHXUCSToLower(unit); }

inline void myHXUCSlowercase(std::span<char16_t> word) {
  for (char16_t& unit : word) unit = myHXUCSToLower(unit);
}
// The source may lie at the start of the buffer.
WordView LowerCased(WordView source, std::span<char16_t> buffer);
Word LowerCased(WordView source);

// Replaces each character by its compatibility decomposition or its plain form. While diacritics
// are kept, a decomposition is written whole or not at all.
WordView UCSStrDecompose(WordView source, std::span<char16_t> buffer, Folding folding);
// The same, up to kMaxWordUnits.
Word Decomposed(WordView source, Folding folding);

struct FilteredWord {
  WordView text;
  bool hadPunctuation;
};

// Leaves out punctuation and spaces. Each run of them inside the word becomes one blank.
FilteredWord UCSFilterString(WordView source, std::span<char16_t> buffer);

// Leaves out the quotation marks and commas before a word, and those after it where a blank
// follows, with whatever punctuation stands beyond them; and then a full stop or a like mark that
// ends the word, where what is left still has punctuation of its own. Filtering leaves them out of
// a word of letters, and they are no more part of one with punctuation of its own: "e.g.," is
// "e.g.", and "C++." at a sentence's end is "C++", but "e.g." stays. Where the next word follows
// straight away, as in "don't", the marks are inside a longer word and stay. Last, a bracket at
// its beginning, or at its end where a blank follows, goes where the word holds no partner for it,
// and so does a pair that encloses the word: "(e.g." is "e.g.", "(C/S)" is "C/S", but "f()" stays.
// A word of nothing but punctuation keeps it.
WordView WithoutBoundingMarks(WordView word, bool isFollowedByBlank);

// The marks before a typed word's first letter or digit; none in a word of nothing but marks. On a
// page the host splits such marks off a longer word, as the end of the word before them: the ".asy"
// of "annotation.asy" stands in "annotation." and "asy".
WordView LeadingMarks(WordView word);
// The marks after a word's last letter or digit; none in a word of nothing but marks.
WordView TrailingMarks(WordView word);

// Whether an index's keys may leave out marks that the word holds: those that WithoutBoundingMarks
// takes from a page's word, which the typed word may reach into. Only where a blank follows does
// it take any from the word's end. A word of nothing but marks may be any of those it takes.
bool KeysMayLeaveOutMarks(WordView word, bool mayBeFollowedByBlank);

// Whether the word holds punctuation.
inline bool UCSWillStringFilter(WordView word) {
  return TraitsOf(word) & CharacterFacts::kPunctuation;
}
inline bool UCSWillQueryFilter(WordView word) { return UCSWillStringFilter(word); }

// At least one digit, and no letter.
bool WordIsNumber(WordView word);

// Whether every unit is within Latin-1.
bool IsStringISO8Bit(WordView word);

bool CompareWords(WordView a, WordView b, bool ignoreCase);

}  // namespace quelvix
