#include "search/query_string/words_query.h"

#include <algorithm>
#include <optional>

#include "common/registry/search_options.h"
#include "common/words/typed_words.h"
#include "host/api/characters.h"
#include "search/query_string/boolean_expression.h"
#include "search/query_string/query_terms.h"
#include "search/query_string/word_group.h"

namespace quelvix {
namespace {

void AppendJoined(std::string& list, const std::string& item, std::string_view separator) {
  if (!list.empty() && !item.empty()) list += separator;
  list += item;
}

class WordsQuery {
 public:
  WordsQuery(const _t_SrchQueryDataPriv& query, uint32_t where, const IndexDialect& dialect)
      : query_(query), where_(where), wordFinderVersion_(dialect.wordFinderVersion) {
    if (Has(kOptionStemming)) stemmer_.emplace(dialect.stemmingLocale);
  }

  std::string Build(std::span<const _t_QueryTerm> terms, SearchMatchType matchType) {
    switch (matchType) {
      case kMatchPhrase: return Phrase(terms, Joining::kTight);
      case kMatchAllWords: return Has(kOptionProximity) ? NearbyWords(terms) : List(terms, " & ");
      case kMatchAnyWord: return List(terms, " | ");
      case kMatchBoolean: return Boolean(terms);
    }
    return {};
  }

 private:
  // Whether only the ends of a phrase get wildcards, or the ends of each of its terms.
  enum class Joining { kTight, kLoose };

  bool Has(uint32_t option) const { return query_.options & option; }

  std::string List(std::span<const _t_QueryTerm> terms, std::string_view separator,
                   bool enclosed = false) {
    std::string list;
    for (const _t_QueryTerm& term : terms) {
      // Each term has its own squared spelling beside it: a second list of all terms so spelled
      // would, joined by AND, ask for both spellings at once.
      const std::string phrase = Phrase({&term, 1}, Joining::kTight);
      AppendJoined(list, enclosed && !phrase.empty() ? "(" + phrase + ")" : phrase, separator);
    }
    return list;
  }

  std::string NearbyWords(std::span<const _t_QueryTerm> terms) {
    const std::string list = List(terms, " ", true);
    const uint32_t range = query_.proximityRange ? query_.proximityRange : kDefaultProximityRange;
    return list.empty() ? list : "{ " + std::to_string(range) + " " + list + "}";
  }

  std::string Boolean(std::span<const _t_QueryTerm> terms) {
    BooleanExpression expression;
    for (auto next = terms.begin(); next != terms.end();) {
      if (next->isWord) {
        const auto end = std::ranges::find(next, terms.end(), false, &_t_QueryTerm::isWord);
        expression.AddPhrase(Phrase({next, end}, Joining::kLoose));
        next = end;
      } else {
        expression.AddOperator(GetOperatorChar(next++->text.front()));
      }
    }
    return std::move(expression).Write();
  }

  // The words as they were typed or, if they spell any, with their squared characters.
  std::string Phrase(std::span<const _t_QueryTerm> terms, Joining joining) {
    std::vector<Word> typed;
    std::vector<Word> squared;
    for (const _t_QueryTerm& term : terms) {
      typed.push_back(term.text);
      squared.push_back(CollapseNonLatinSKSeq(term.text));
    }
    const std::string phrase = Quoted(typed, joining);
    return squared == typed ? phrase : "(" + phrase + " | " + Quoted(squared, joining) + ")";
  }

  // The words that one typed word was split into. Where its leading marks were split off as well,
  // they come first, as the end of a page's word that the next one follows straight away.
  struct SplitWord {
    std::vector<Word> subWords;
    bool leadSplitOff = false;
  };
  using Spelling = std::vector<SplitWord>;

  std::string Quoted(std::span<const Word> words, Joining joining) {
    // A term that splits into no word is left out, not written as an empty phrase: the engine
    // refuses one, and would fail the whole query for it.
    Spelling split;
    for (const Word& word : words) {
      std::vector<Word> subWords = SplitWordWithWordFinder(word, wordFinderVersion_);
      if (!subWords.empty()) split.push_back({std::move(subWords)});
    }
    std::vector<Spelling> spellings = {split};
    for (size_t i = 0; i < split.size() && IsOpenAtStart(i, joining); ++i) {
      AddSpellingsWithLeadSplitOff(spellings, i);
    }
    std::string phrases;
    for (const Spelling& spelling : spellings) {
      AppendJoined(phrases, QuotedSplit(spelling, joining), " | ");
    }
    return spellings.size() > 1 ? "(" + phrases + ")" : phrases;
  }

  // Where the typed word may begin inside a page's word, and its marks, if any, not be its own.
  bool IsOpenAtStart(size_t word, Joining joining) const {
    return !Has(kOptionWholeWords | kOptionStemming) && (joining == Joining::kLoose || word == 0);
  }

  // A typed word that begins with marks stands inside a longer word as two of the page's: one
  // that ends with the marks, and one that begins with the rest (".asy" of "annotation.asy").
  // Each spelling gets a second one so split, up to a few.
  static void AddSpellingsWithLeadSplitOff(std::vector<Spelling>& spellings, size_t word) {
    constexpr size_t kMostSpellings = 8;
    const WordView lead = LeadingMarks(spellings.front()[word].subWords.front());
    if (lead.empty() || spellings.size() * 2 > kMostSpellings) return;
    const size_t count = spellings.size();
    for (size_t i = 0; i < count; ++i) {
      Spelling spelling = spellings[i];
      std::vector<Word>& subWords = spelling[word].subWords;
      subWords.front().erase(0, lead.size());
      subWords.insert(subWords.begin(), Word(lead));
      spelling[word].leadSplitOff = true;
      spellings.push_back(std::move(spelling));
    }
  }

  std::string QuotedSplit(const Spelling& split, Joining joining) {
    std::string groups;
    for (const SplitWord& word : split) {
      const bool isLoose = joining == Joining::kLoose;
      const Wildcards ends = {.leading = isLoose || &word == &split.front(),
                              .trailing = isLoose || &word == &split.back()};
      AppendJoined(groups, GroupsOf(word, ends), " ");
    }
    return groups.empty() ? groups : '"' + groups + '"';
  }

  std::string GroupsOf(const SplitWord& word, Wildcards ends) {
    const std::span<const Word> subWords = word.subWords;
    std::string groups;
    for (const Word& subWord : subWords) {
      const bool isFirst = &subWord == &subWords.front();
      const bool isLast = &subWord == &subWords.back();
      // A character that is a word by itself has nothing around it but marks.
      const bool isOpen =
          !Has(kOptionWholeWords | kOptionStemming) &&
          (!host::IsWordByItself(Flipped(subWord.front())) || UCSWillQueryFilter(subWord));
      const Wildcards wildcards = {isOpen && ends.leading && isFirst,
                                   isOpen && ends.trailing && isLast};
      WordGroup group(query_.options, where_, wildcards, stemmer_ ? &*stemmer_ : nullptr, isLast);
      AppendJoined(groups,
                   isFirst && word.leadSplitOff ? std::move(group).BuildMarksBeforeNextWord(subWord)
                                                : std::move(group).Build(subWord),
                   " ");
    }
    return groups;
  }

  const _t_SrchQueryDataPriv& query_;
  uint32_t where_;
  uint16_t wordFinderVersion_;
  std::optional<CStemmer> stemmer_;
};

}  // namespace

bool KeysHoldTypedMarks(HXText words, uint32_t options, SearchMatchType matchType) {
  // Whole words and stems are looked for without their marks, and a boolean query only in an index.
  if (options & (kOptionWholeWords | kOptionStemming) || matchType == kMatchBoolean) return true;
  const bool ignoresWidth = options & kOptionIgnoreWidth;
  const auto keysHold = [ignoresWidth](const _t_QueryTerm& term) {
    // The keys of the marks that end a page's word before the next hold them as wide as the page
    // has them, so that only page by page ".asy" finds "annotation．asy" too.
    if (ignoresWidth && !LeadingMarks(term.text).empty()) return false;
    // Page by page the parts of a typed word may stand apart, so that each may be followed by a
    // blank, before which keys lose a comma: "で、p" finds "で、 pLATEX".
    const std::vector<Word> subWords = SplitWordWithWordFinder(term.text, kNewestWordFinderVersion);
    return std::ranges::none_of(subWords, [](const Word& subWord) {
      return KeysMayLeaveOutMarks(Decomposed(subWord, {}), true);
    });
  };
  return std::ranges::all_of(CutIntoTerms(words, options, matchType), keysHold);
}

std::string CreateWordsQueryString(const _t_SrchQueryDataPriv& query, HXText words, uint32_t where,
                                   SearchMatchType matchType, const IndexDialect& dialect) {
  const auto isSearched = [where](const ObjectKind& kind) { return (where & kind.whereBit) != 0; };
  if (std::ranges::none_of(kObjectKinds, isSearched)) return {};
  const std::vector<_t_QueryTerm> terms = CutIntoTerms(words, query.options, matchType);
  return WordsQuery(query, where, dialect).Build(terms, matchType);
}

}  // namespace quelvix
