/*
 * Joins a page's words into one string, runs the regular expression over it and maps each match
 * back to the words it touches. MatchRegEx rebuilds text_ and wordEnds_ at each call: JoinWords
 * records where the page's own words end, while InsertExtraWords appends the next page's words
 * without recording ends. AddHits relies on that difference to tell the two apart.
 */
#include "search/finders/pages/pattern_matcher.h"

#include <algorithm>

#include "search/finders/pages/pattern_forms.h"

namespace quelvix {
namespace {

constexpr int32_t kExtraWords = 100;
constexpr size_t kMaxExtraWordUnits = 511;

bool ContinuesOnNextPage(const PageWords& words) {
  const HXWord last = words.Handle(words.size() - 1);
  return host::WordContentKind(last) == kContentText &&
         (host::WordFlags(last) & kWordContinuesOnNextPage);
}

}  // namespace

PatternMatcher::PatternMatcher(const CHXText& pattern, Folding folding)
    : pattern_(CHXText::FromUnits(PatternForWords(pattern.units(), folding))) {}

std::optional<std::vector<SearchWordHit>> PatternMatcher::MatchRegEx(const PageReader& reader,
                                                                     int32_t page,
                                                                     PageWords& words) {
  std::vector<SearchWordHit> hits;
  if (words.size() == 0) return hits;

  // A next page that cannot be read is reported when its own turn comes.
  WordList next;
  if (page + 1 < reader.PageCount()) Guarded([&] { next = reader.Words(page + 1); });
  const bool continues = next.size() > 0 && ContinuesOnNextPage(words);
  // A word split by the page break is matched whole, as part of this page. The blank after it is
  // then judged by the next page's first word, and the extra words start at index 1 so that its
  // text does not appear twice.
  if (continues) words.ContinueLast(UnitsOf(next[0]));
  JoinWords(words);
  if (IsFollowedByBlank(continues ? next[0] : words.Handle(words.size() - 1))) text_ += u' ';
  InsertExtraWords(next, continues ? 1 : 0);

  const std::optional<std::vector<RegExpMatch>> matches =
      FindRegExpMatches(pattern_.get(), CHXText::FromUnits(text_).get());
  if (!matches) return std::nullopt;
  for (const RegExpMatch match : *matches) AddHits(match, reader, words, hits);
  return hits;
}

void PatternMatcher::JoinWords(const PageWords& words) {
  text_.clear();
  wordEnds_.clear();
  for (size_t i = 0; i < words.size(); ++i) {
    if (i > 0 && IsFollowedByBlank(words.Handle(i - 1))) text_ += u' ';
    for (const char16_t unit : words.Text(i)) text_ += Flipped(unit);
    wordEnds_.push_back(text_.size());
  }
}

void PatternMatcher::InsertExtraWords(const WordList& list, int32_t first) {
  for (int32_t i = first; i < std::min(list.size(), kExtraWords); ++i) {
    text_ += UnitsOf(list[i]).substr(0, kMaxExtraWordUnits);
    if (IsFollowedByBlank(list[i])) text_ += u' ';
  }
}

size_t PatternMatcher::FindWordIndexFromOffSet(size_t offset) const {
  // For "ab cd" the ends are 2 and 5: offset 1 gives word 0, the blank at 2 gives word 1, and 5
  // gives 2, the word count.
  return static_cast<size_t>(std::ranges::upper_bound(wordEnds_, offset) - wordEnds_.begin());
}

void PatternMatcher::AddHits(RegExpMatch match, const PageReader& reader, const PageWords& words,
                             std::vector<SearchWordHit>& hits) const {
  const auto start = static_cast<size_t>(match.start);
  const size_t lastUnit = start + static_cast<size_t>(match.length) - 1;
  const size_t first = FindWordIndexFromOffSet(start);
  const size_t last = FindWordIndexFromOffSet(lastUnit);
  // A match on "ab " in "ab cd" ends at offset 2, which maps to word 1, so the end is taken back
  // to word 0.
  const bool endsOnBlank =
      last > 0 && lastUnit == wordEnds_[last - 1] && IsFollowedByBlank(words.Handle(last - 1));

  // The limit drops what a match covers on the next page. A match that begins there adds no hit.
  const size_t end = std::min(endsOnBlank ? last : last + 1, words.size());
  for (size_t i = first; i < end; ++i) {
    if (hits.empty() || hits.back().ordinal != i) hits.push_back(reader.HitOn(words.Handle(i), i));
    if (i == first) hits.back().startsMatch = true;
  }
}

}  // namespace quelvix
