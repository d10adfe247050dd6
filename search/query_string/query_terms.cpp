#include "search/query_string/query_terms.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "common/words/typed_words.h"

namespace quelvix {
namespace {

bool IsOperator(char16_t unit) {
  return std::u16string_view(u"!&^()|").find(Flipped(unit)) != std::u16string_view::npos;
}

// Words side by side are one phrase in a boolean query, which quotation marks may enclose. They
// bound a word as a blank does, and are no part of it.
bool IsQuotationMark(char16_t unit) { return unit == Flipped(u'"'); }

class TermCutter {
 public:
  TermCutter(uint32_t options, SearchMatchType matchType)
      : options_(options), matchType_(matchType) {}

  std::vector<_t_QueryTerm> Cut(WordView text) && {
    for (const char16_t unit : text) Take(unit);
    EndWord();
    return std::move(terms_);
  }

 private:
  bool Has(uint32_t option) const { return options_ & option; }

  void Take(char16_t unit) {
    if (unit == kSpaceUnit || (matchType_ == kMatchBoolean && IsQuotationMark(unit))) {
      EndWord();
    } else if (matchType_ == kMatchBoolean && IsOperator(unit)) {
      EndWord();
      terms_.push_back({false, {unit}});
    } else if (!Has(kOptionIgnoreDiacritics) || !IsDiacritic(unit)) {
      word_ += Has(kOptionMatchCase) ? unit : myHXUCSToLower(unit);
    }
  }

  void EndWord() {
    const Word word = std::exchange(word_, {});
    if (word.empty() || IsRepeated(word)) return;
    const auto symbol = matchType_ == kMatchBoolean ? OperatorOfKeyword(word) : std::nullopt;
    terms_.push_back(symbol ? _t_QueryTerm{false, {Flipped(*symbol)}} : _t_QueryTerm{true, word});
  }

  // A word is near itself.
  bool IsRepeated(WordView word) const {
    if (!Has(kOptionProximity) || matchType_ != kMatchAllWords) return false;
    return std::ranges::any_of(terms_, [&](const _t_QueryTerm& term) {
      return CompareWords(term.text, word, !Has(kOptionMatchCase));
    });
  }

  uint32_t options_;
  SearchMatchType matchType_;
  std::vector<_t_QueryTerm> terms_;
  Word word_;
};

}  // namespace

std::vector<_t_QueryTerm> CutIntoTerms(HXText words, uint32_t options, SearchMatchType matchType) {
  Word text = WordOf(words);
  UnescapeUnicodeSequences(text);
  return TermCutter(options, matchType).Cut(text);
}

bool NamesNul(HXText text) { return UnescapedKeepingNul(WordOf(text)).find(u'\0') != Word::npos; }

// Deeper than anyone writes, and within what an index's query nests: a level costs it up to two of
// its thousand.
constexpr size_t kMaxNesting = 256;

WordsFault FindWordsFault(HXText words, SearchMatchType matchType) {
  if (NamesNul(words)) return WordsFault::kNamesNul;
  if (matchType != kMatchBoolean) return WordsFault::kNone;
  // Brackets nest, and so do negations in a row: each is open until the operand that it negates
  // ends, at the depth where it began.
  int depth = 0;
  std::vector<int> negations;
  const auto closeNegations = [&] {
    while (!negations.empty() && negations.back() == depth) negations.pop_back();
  };
  for (const _t_QueryTerm& term : CutIntoTerms(words, 0, matchType)) {
    const char16_t unit = term.isWord ? 0 : term.text.front();
    if (unit == Flipped(u'!')) negations.push_back(depth);
    depth += (unit == Flipped(u'(')) - (unit == Flipped(u')'));
    if (depth < 0) return WordsFault::kUnopenedBracket;
    if (term.isWord || unit == Flipped(u')')) closeNegations();
    if (static_cast<size_t>(depth) + negations.size() > kMaxNesting) {
      return WordsFault::kNestedTooDeep;
    }
  }
  return depth > 0 ? WordsFault::kUnclosedBracket : WordsFault::kNone;
}

char GetOperatorChar(char16_t unit) {
  return IsOperator(unit) || unit == Flipped(u'"') ? static_cast<char>(Flipped(unit)) : ' ';
}

bool AnyMoreWordsInGroup(WordView rest) {
  const size_t next = rest.find_first_not_of(kSpaceUnit);
  return next != WordView::npos && !IsOperator(rest[next]);
}

}  // namespace quelvix
