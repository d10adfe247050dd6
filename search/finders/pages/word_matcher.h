// Finds the words of a query among the words of a page.

#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "common/words/stemmer.h"
#include "common/words/typed_words.h"
#include "search/finders/pages/page_words.h"

namespace quelvix {

// Where in a page's word a query's word must stand.
enum class CUIFWordLocation { kAnywhere = 0, kAtEnd = 1, kWhole = 2, kAtStart = 3 };

struct WordMatch {
  size_t pageWord;
  size_t run;
};

// The query's words form runs, each of which must match consecutive words of the page: a phrase is
// one run, and otherwise each typed word is one, however many words the host splits it into.
class WordMatcher {
 public:
  // `stemmer` is null unless stems are to match.
  WordMatcher(HXText typed, const QueryRecord& query, SearchMatchType matchType, CStemmer* stemmer);

  size_t QueryWordCount() const { return terms_.size(); }
  // The runs that must match, each on its own: in a phrase one, otherwise one for each typed word.
  size_t RunCount() const { return runs_.size(); }
  // Whether each of the query's words has matched on some page so far.
  bool AllWordsHit() const;

  // The matches of every complete run, in the order of the page's words. They last until the next
  // call.
  std::span<const WordMatch> Match(const PageWords& words);

 private:
  struct Term {
    Word text;
    Word stem;
    bool hasPunctuation;
    std::optional<SquaredSpelling> squared;
    Word lead;  // Marks that may end the page's word before the rest of this one.
    CUIFWordLocation location = CUIFWordLocation::kAnywhere;
  };
  struct Run {
    size_t begin;
    size_t end;
    bool found = false;
  };

  void AddRun(size_t begin, size_t end);
  void MatchRun(const PageWords& words, size_t index, size_t run);
  // Whether the run's terms match the page's words from `index` on. With `afterLead` the run's
  // first term has lost its leading marks to the page's word before.
  bool MatchTerms(const PageWords& words, size_t index, size_t run, bool afterLead);
  // Answers how many of the query's words the page's word stands for.
  size_t MatchWord(const PageWords& words, size_t index, const Term& term) const;
  size_t MatchWord(const PageWords& words, size_t index, const Term& term, WordView text,
                   CUIFWordLocation location) const;

  CStemmer* const stemmer_;
  const bool wholeWords_;
  std::vector<Term> terms_;
  std::vector<Run> runs_;
  std::vector<WordMatch> matches_;
};

// One hit for each word that has matched, however often.
std::vector<SearchWordHit> HitsOf(std::span<const WordMatch> matches, const PageWords& words,
                                  const PageReader& reader);

}  // namespace quelvix
