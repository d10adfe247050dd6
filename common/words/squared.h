// The CJK squared characters. A document may hold such a word squared or spelled out.

#pragma once

#include <optional>
#include <span>

#include "common/words/word.h"

namespace quelvix {

struct SquaredCharacter {
  char16_t unit;
  size_t length;  // Of the sequence that it stands for.
};

// A squared character as it reads in a document's word once that is decomposed.
struct SquaredSpelling {
  Word decomposition;
  size_t length;
};

// The squared character whose sequence begins the word; the longest one when several do.
std::optional<SquaredCharacter> GetNonLatinSKSeqEquivalent(WordView word);
std::optional<SquaredSpelling> CheckForNonLatinSKSeq(WordView word);

// The same for a sequence spelled by the first of two or more words, all of one character.
std::optional<SquaredSpelling> NonLatinSKEquivalent(std::span<const Word> subWords);

// Replaces every sequence by its squared character.
Word CollapseNonLatinSKSeq(WordView word);

bool IsNonLatinSquaredKatakana(char16_t unit);

}  // namespace quelvix
