// Turns what a user typed into words.

#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "common/words/normalization.h"
#include "common/words/squared.h"
#include "host/api/words.h"
#include "support/resources/string_ids.h"

namespace quelvix {

// Replaces a backslash or a yen sign, a 'u' and four hexadecimal digits, or fewer that end the
// text, by the unit they name; other backslashes stay. Words end at a unit 0, so the text is cut
// there.
void UnescapeUnicodeSequences(Word& text);
// The same, but whole: it shows whether the user named a unit 0.
Word UnescapedKeepingNul(WordView text);

// Splits a word where the host's word finder of that version would. After a host error the result
// is the words found until then.
std::vector<Word> SplitWordWithWordFinder(WordView word, uint16_t wordFinderVersion);

// Whether the word, in any case, is the localised text of the ID.
bool IsLocalizedKeyword(StrIDS id, WordView word);
// '&', '|' or '!', in the host's byte order, for the localised "and", "or" and "not".
std::optional<char16_t> OperatorOfKeyword(WordView word);

// A word that a search page by page looks for.
struct QueryWord {
  Word text;
  // At the first of the words that one typed word was split into, their number. Else 0.
  size_t groupSize = 0;
  // Set when this word and those after it spell a squared character.
  std::optional<SquaredSpelling> squared;
  // The marks that begin a typed word whose marks are kept, which may end a page's word.
  Word lead;
};

struct QueryWordOptions {
  bool lowerCase = false;
  Folding folding;
  bool dropRepeatedWords = false;
  // Look for the word as it was typed, rather than without the marks around it.
  bool keepMarks = false;
};

// The normalised words of a query. None of them is empty.
std::vector<QueryWord> GetWordsFromUserStringAcquire(HXText typed, const QueryWordOptions& options);

// What MyPDWordProc collects.
struct JoinedWords {
  Word text;
  bool keywordsAsOperators = false;
};

// A word procedure for the host's word finder that joins the words with blanks. `data` points to
// a JoinedWords.
HXBool MyPDWordProc(HXWord word, void* data);

}  // namespace quelvix
