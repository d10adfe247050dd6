// Cuts the words of a query into terms.

#pragma once

#include <string>
#include <vector>

#include "common/words/word.h"
#include "host/api/query.h"

namespace quelvix {

struct _t_QueryTerm {
  bool isWord;
  Word text;  // An operator's is its one character.
};

// Without match case the words are lower-cased, and with ignored diacritics they lose their
// combining marks. Only a boolean query has operators.
std::vector<_t_QueryTerm> CutIntoTerms(HXText words, uint32_t options, SearchMatchType matchType);

// What no road can search, whatever it holds.
enum class WordsFault { kNone, kNamesNul, kUnopenedBracket, kUnclosedBracket, kNestedTooDeep };

// Whether the text, with its escapes undone, holds a unit 0, where words would end.
bool NamesNul(HXText text);

// The criteria of a boolean query apply to the whole of it, so its brackets must pair up among
// its own words.
WordsFault FindWordsFault(HXText words, SearchMatchType matchType);

// The engine's character for an operator or a quotation mark. A blank for any other unit.
char GetOperatorChar(char16_t unit);

// Whether a word follows in the rest of a boolean query before the next operator.
bool AnyMoreWordsInGroup(WordView rest);

}  // namespace quelvix
