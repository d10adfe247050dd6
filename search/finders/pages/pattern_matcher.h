// Finds the words of a page that a regular expression covers.

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "search/finders/pages/page_words.h"
#include "support/script/regular_expression.h"

namespace quelvix {

// The page's words are put together again, with the first words of the next page after them, so
// that a match may run over the page's end.
class PatternMatcher {
 public:
  PatternMatcher(const CHXText& pattern, Folding folding);

  // Nothing when the script engine refuses the pattern or gives up on the page.
  std::optional<std::vector<SearchWordHit>> MatchRegEx(const PageReader& reader, int32_t page,
                                                       PageWords& words);

 private:
  void JoinWords(const PageWords& words);
  void InsertExtraWords(const WordList& list, int32_t first);
  // The page's word count for an offset beyond its words.
  size_t FindWordIndexFromOffSet(size_t offset) const;
  void AddHits(RegExpMatch match, const PageReader& reader, const PageWords& words,
               std::vector<SearchWordHit>& hits) const;

  const CHXText pattern_;
  std::u16string text_;  // In the host's byte order.
  // Where each of the page's words ends in it. The blank after a word belongs to the next.
  std::vector<size_t> wordEnds_;
};

}  // namespace quelvix
