#include "common/words/normalization.h"

#include <algorithm>

namespace quelvix {
namespace {

// Fills a buffer, and ignores what does not fit.
class UnitSink {
 public:
  explicit UnitSink(std::span<char16_t> buffer) : buffer_(buffer) {}

  size_t Room() const { return buffer_.size() - size_; }
  WordView Text() const { return {buffer_.data(), size_}; }

  void Put(char16_t unit) {
    if (size_ < buffer_.size()) buffer_[size_++] = unit;
  }

 private:
  std::span<char16_t> buffer_;
  size_t size_ = 0;
};

void PutDecomposition(WordView parts, bool dropDiacritics, UnitSink& sink) {
  if (!dropDiacritics && parts.size() > sink.Room()) return;
  for (const char16_t part : parts) {
    if (!dropDiacritics || !IsDiacritic(part)) sink.Put(part);
  }
}

bool HasTrait(char16_t unit, uint16_t traits) { return (FactsOf(unit).traits & traits) != 0; }

bool IsMark(char16_t unit) { return HasTrait(unit, CharacterFacts::kFilteredOut); }

// Where a word's first letter or digit stands, and where its last ends. In a word of nothing but
// marks the first is its end, and the last its beginning.
WordView::iterator BodyBegin(WordView word) { return std::ranges::find_if_not(word, IsMark); }
WordView::iterator BodyEnd(WordView word) {
  return std::find_if_not(word.rbegin(), word.rend(), IsMark).base();
}

// A bracket that the word does not close, or open, belongs to the text around it.
WordView WithoutOuterBrackets(WordView word, bool mayLoseEnd) {
  const auto count = [word](uint16_t trait) {
    return std::ranges::count_if(word, [trait](char16_t unit) { return HasTrait(unit, trait); });
  };
  const auto openings = count(CharacterFacts::kOpeningBracket);
  const auto closings = count(CharacterFacts::kClosingBracket);
  const bool opens = HasTrait(word.front(), CharacterFacts::kOpeningBracket);
  const bool closes = mayLoseEnd && HasTrait(word.back(), CharacterFacts::kClosingBracket);
  if (opens && closes && openings == 1 && closings == 1) return word.substr(1, word.size() - 2);
  if (opens && closings == 0) word.remove_prefix(1);
  if (closes && openings == 0) word.remove_suffix(1);
  return word;
}

}  // namespace

WordView LowerCased(WordView source, std::span<char16_t> buffer) {
  source = source.substr(0, buffer.size());
  if (!(TraitsOf(source) & CharacterFacts::kHasLowerCase)) return source;
  std::ranges::transform(source, buffer.begin(), myHXUCSToLower);
  return {buffer.data(), source.size()};
}

Word LowerCased(WordView source) {
  Word lower(source);
  myHXUCSlowercase(lower);
  return lower;
}

WordView UCSStrDecompose(WordView source, std::span<char16_t> buffer, Folding folding) {
  constexpr size_t kMaxSourceUnits = 32767;
  source = source.substr(0, kMaxSourceUnits);
  if (!(TraitsOf(source) & CharacterFacts::kChangedByDecomposing)) {
    return source.substr(0, buffer.size());
  }
  UnitSink sink(buffer);
  for (const char16_t unit : source) {
    const CharacterFacts& facts = FactsOf(unit);
    if (facts.decomposition && (folding.width || !IsWidthSensitiveUnit(unit))) {
      PutDecomposition(facts.decomposition, folding.diacritics, sink);
    } else if (!folding.diacritics || !IsDiacritic(unit)) {
      sink.Put(facts.plain);
    }
  }
  return sink.Text();
}

Word Decomposed(WordView source, Folding folding) {
  WordBuffer buffer;
  return Word(UCSStrDecompose(source, buffer, folding));
}

FilteredWord UCSFilterString(WordView source, std::span<char16_t> buffer) {
  const uint16_t traits = TraitsOf(source);
  if (!(traits & CharacterFacts::kFilteredOut)) return {source.substr(0, buffer.size()), false};

  UnitSink sink(buffer);
  bool inGap = true;
  for (const char16_t unit : source) {
    const bool leftOut = IsMark(unit);
    if (!leftOut || !inGap) sink.Put(leftOut ? kSpaceUnit : unit);
    inGap = leftOut;
  }
  WordView text = sink.Text();
  if (text.ends_with(kSpaceUnit)) text.remove_suffix(1);
  return {text, (traits & CharacterFacts::kPunctuation) != 0};
}

WordView WithoutBoundingMarks(WordView word, bool isFollowedByBlank) {
  constexpr uint16_t kOutsideMarks = CharacterFacts::kBoundary | CharacterFacts::kSentenceMark |
                                     CharacterFacts::kOpeningBracket |
                                     CharacterFacts::kClosingBracket;
  if (!(TraitsOf(word) & kOutsideMarks)) return word;
  const auto has = [](uint16_t traits) {
    return [traits](char16_t unit) { return HasTrait(unit, traits); };
  };
  const auto body = BodyBegin(word);
  if (body == word.end()) return word;
  const auto bodyEnd = BodyEnd(word);

  const auto isBoundary = has(CharacterFacts::kBoundary);
  const auto first = std::find_if(std::make_reverse_iterator(body), word.rend(), isBoundary).base();
  if (!isFollowedByBlank) return WithoutOuterBrackets({first, word.end()}, false);
  auto last = std::find_if(bodyEnd, word.end(), isBoundary);
  // A word that keeps punctuation of its own ("C++.") loses a full stop at its end. To a word of
  // letters it may belong, as to the "g." of "e.g.".
  const WordView rest(first, last - 1);
  if (has(CharacterFacts::kSentenceMark)(*(last - 1)) && UCSWillStringFilter(rest)) --last;
  return WithoutOuterBrackets({first, last}, true);
}

WordView LeadingMarks(WordView word) {
  const auto body = BodyBegin(word);
  return body == word.end() ? WordView() : WordView(word.begin(), body);
}

WordView TrailingMarks(WordView word) {
  const auto bodyEnd = BodyEnd(word);
  return bodyEnd == word.begin() ? WordView() : WordView(bodyEnd, word.end());
}

// A word of nothing but marks keeps them all, but it may stand for any of those around a longer
// word: beyond a quotation mark or a comma ("~/" in "here,~/"), or as a full stop that a word
// before a blank loses ("..." in "end...", which is "end..").
bool KeysMayLeaveOutMarks(WordView word, bool mayBeFollowedByBlank) {
  return WithoutBoundingMarks(word, mayBeFollowedByBlank) != word || BodyBegin(word) == word.end();
}

bool WordIsNumber(WordView word) {
  const uint16_t traits = TraitsOf(word);
  return (traits & CharacterFacts::kDigit) && !(traits & CharacterFacts::kLetter);
}

bool IsStringISO8Bit(WordView word) {
  return std::ranges::all_of(word, [](char16_t unit) { return Flipped(unit) <= u'\u00FF'; });
}

bool CompareWords(WordView a, WordView b, bool ignoreCase) {
  return ignoreCase ? std::ranges::equal(a, b, {}, myHXUCSToLower, myHXUCSToLower) : a == b;
}

}  // namespace quelvix
