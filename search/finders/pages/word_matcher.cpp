#include "search/finders/pages/word_matcher.h"

#include <algorithm>

#include "common/words/characters.h"
#include "support/strings/utf16.h"

namespace quelvix {
namespace {

// Words keep their diacritics, where they are kept, as combining marks after their letters. A match
// never parts a letter from its marks: "gravite" is not found in "gravité".
bool IsLetterBoundary(WordView word, size_t at) {
  return at == 0 || at == word.size() || !IsDiacritic(word[at]);
}

bool MatchWordInner(WordView word, WordView wanted, CUIFWordLocation location) {
  switch (location) {
    case CUIFWordLocation::kAnywhere:
      for (size_t at = word.find(wanted); at != WordView::npos; at = word.find(wanted, at + 1)) {
        if (IsLetterBoundary(word, at) && IsLetterBoundary(word, at + wanted.size())) return true;
      }
      return false;
    case CUIFWordLocation::kAtEnd:
      return word.ends_with(wanted) && IsLetterBoundary(word, word.size() - wanted.size());
    case CUIFWordLocation::kAtStart:
      return word.starts_with(wanted) && IsLetterBoundary(word, wanted.size());
    case CUIFWordLocation::kWhole: break;
  }
  return word == wanted;
}

// Stemming changes endings and accents, but never one plain first letter for another. That spares
// most words the look-up.
bool MayHaveStem(WordView word, WordView stem) {
  return !word.empty() &&
         (word[0] == stem[0] || std::max(Flipped(word[0]), Flipped(stem[0])) > kLastAscii);
}

// A run may begin and end in the middle of a word.
CUIFWordLocation LocationInRun(bool isFirst, bool isLast) {
  if (isFirst) return isLast ? CUIFWordLocation::kAnywhere : CUIFWordLocation::kAtEnd;
  return isLast ? CUIFWordLocation::kAtStart : CUIFWordLocation::kWhole;
}

// Where the rest of a run's first term stands once its leading marks end the page's word before.
CUIFWordLocation LocationAfterLead(CUIFWordLocation location) {
  return location == CUIFWordLocation::kAnywhere ? CUIFWordLocation::kAtStart
                                                 : CUIFWordLocation::kWhole;
}

}  // namespace

WordMatcher::WordMatcher(HXText typed, const QueryRecord& query, SearchMatchType matchType,
                         CStemmer* stemmer)
    : stemmer_(stemmer), wholeWords_(query.Has(kOptionStemming | kOptionWholeWords)) {
  const std::vector<QueryWord> words = GetWordsFromUserStringAcquire(
      typed, {.lowerCase = !query.Has(kOptionMatchCase),
              .folding = FoldingOf(query),
              .dropRepeatedWords = matchType == kMatchAllWords && query.Has(kOptionProximity),
              .keepMarks = !wholeWords_});
  for (const QueryWord& word : words) {
    // A word with punctuation of its own has no other forms: its letters alone are another word.
    const bool hasPunctuation = UCSWillStringFilter(word.text);
    terms_.push_back({.text = word.text,
                      .stem = stemmer_ && !hasPunctuation
                                  ? Word(stemmer_->GetStemmedString(word.text, true).text)
                                  : Word(),
                      .hasPunctuation = hasPunctuation,
                      .squared = word.squared,
                      .lead = word.lead});
  }

  if (matchType == kMatchAllWords || matchType == kMatchAnyWord) {
    for (size_t i = 0; i < words.size(); ++i) AddRun(i, i + words[i].groupSize);
  } else {
    AddRun(0, words.size());
  }
}

void WordMatcher::AddRun(size_t begin, size_t end) {
  if (begin == end) return;
  runs_.push_back({begin, end});
  for (size_t i = begin; i < end; ++i) {
    terms_[i].location =
        wholeWords_ ? CUIFWordLocation::kWhole : LocationInRun(i == begin, i + 1 == end);
  }
}

bool WordMatcher::AllWordsHit() const { return std::ranges::all_of(runs_, &Run::found); }

std::span<const WordMatch> WordMatcher::Match(const PageWords& words) {
  matches_.clear();
  for (size_t run = 0; run < runs_.size(); ++run) {
    for (size_t index = 0; index < words.size(); ++index) MatchRun(words, index, run);
  }
  std::ranges::stable_sort(matches_, {}, &WordMatch::pageWord);
  return matches_;
}

// The page's word may hold the run's first term whole and, as an index does, also end with its
// leading marks: each match is a hit.
void WordMatcher::MatchRun(const PageWords& words, size_t index, size_t run) {
  const bool holdsFirst = MatchTerms(words, index, run, false);
  if (holdsFirst) runs_[run].found = true;
  // The host splits the marks that begin a typed word off the rest of it where the two stand inside
  // a longer word: the page's word ends with them, and the next one begins with the rest.
  const WordView lead = terms_[runs_[run].begin].lead;
  if (lead.empty() || IsFollowedByBlank(words.Handle(index)) ||
      !words.Text(index).ends_with(lead)) {
    return;
  }
  const size_t matchesBefore = matches_.size();
  if (!holdsFirst) matches_.push_back({index, run});
  if (MatchTerms(words, index + 1, run, true)) {
    runs_[run].found = true;
  } else {
    matches_.resize(matchesBefore);
  }
}

bool WordMatcher::MatchTerms(const PageWords& words, size_t index, size_t run, bool afterLead) {
  const size_t matchesBefore = matches_.size();
  const size_t begin = runs_[run].begin;
  for (size_t term = begin; term < runs_[run].end; ++index) {
    const Term& wanted = terms_[term];
    const bool isRestOfLead = afterLead && term == begin;
    const size_t count =
        index >= words.size() ? 0
        : isRestOfLead
            ? MatchWord(words, index, wanted, WordView(wanted.text).substr(wanted.lead.size()),
                        LocationAfterLead(wanted.location))
            : MatchWord(words, index, wanted);
    if (count == 0) {
      matches_.resize(matchesBefore);
      return false;
    }
    matches_.push_back({index, run});
    term += count;
  }
  return true;
}

size_t WordMatcher::MatchWord(const PageWords& words, size_t index, const Term& term) const {
  return MatchWord(words, index, term, term.text, term.location);
}

// Whole words are compared without the marks around them, and others as they were typed. A part
// of a typed word that must begin or end the page's word may do so where the marks around it are
// left out too, as in an index's keys: "2.1" finds "2., 1".
size_t WordMatcher::MatchWord(const PageWords& words, size_t index, const Term& term, WordView text,
                              CUIFWordLocation location) const {
  const WordView word = !term.hasPunctuation ? words.Filtered(index)
                        : wholeWords_        ? words.Bounded(index)
                                             : words.Text(index);
  if (MatchWordInner(word, text, location)) return 1;
  if (term.hasPunctuation && location != CUIFWordLocation::kAnywhere &&
      MatchWordInner(words.Bounded(index), text, location)) {
    return 1;
  }
  if (!term.stem.empty() && MayHaveStem(words.Filtered(index), term.stem) &&
      (word == term.stem ||
       stemmer_->GetStemmedString(words.Text(index), false).text == term.stem)) {
    return 1;
  }
  if (term.squared && MatchWordInner(words.Text(index), term.squared->decomposition, location)) {
    return term.squared->length;
  }
  return 0;
}

std::vector<SearchWordHit> HitsOf(std::span<const WordMatch> matches, const PageWords& words,
                                  const PageReader& reader) {
  std::vector<SearchWordHit> hits;
  for (const WordMatch& match : matches) {
    if (!hits.empty() && hits.back().ordinal == match.pageWord) continue;
    hits.push_back(reader.HitOn(words.Handle(match.pageWord), match.pageWord));
  }
  return hits;
}

}  // namespace quelvix
