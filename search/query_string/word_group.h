// The alternatives by which a query finds one word, however an index spelled its keys.

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/words/normalization.h"
#include "common/words/stemmer.h"
#include "common/words/word_keys.h"

namespace quelvix {

// Where a document's word may go on beyond the word of the query.
struct Wildcards {
  bool leading = false;
  bool trailing = false;
};

// Builds one parenthesised group of terms joined by OR. No term is named twice, because each one
// with a leading wildcard costs the engine a scan of the dictionary.
class WordGroup {
 public:
  // `options` and `where` are those of a query record. `stemmer` is null without stemming.
  // `endsTypedWord` when the word is the last of those that a typed word was split into.
  WordGroup(uint32_t options, uint32_t where, Wildcards wildcards, CStemmer* stemmer,
            bool endsTypedWord)
      : options_(options),
        where_(where),
        wildcards_(wildcards),
        stemmer_(stemmer),
        endsTypedWord_(endsTypedWord) {}

  std::string Build(WordView word) &&;
  // The group of the page's words that end with these marks and are followed straight away by the
  // next word.
  std::string BuildMarksBeforeNextWord(WordView marks) &&;

 private:
  bool Has(uint32_t option) const { return options_ & option; }
  Word Spelled(WordView word, Folding folding) const;

  void AppendCaseInSensitiveWord(WordView word);
  void AppendCaseSensitiveWord(WordView word);
  void AppendSpelling(WordView text, Form form);
  void AppendORedWord(WordView text, Form form, Variant second);
  void AppendCaseSensitiveWordInner(WordView text, Form form, Variant variant);
  void AppendStemmedWord(WordView text);

  // Adds the page-text terms that are new, for every kind of content that is searched.
  void AddToQueryWithSearchWhereResolved(std::initializer_list<std::string> terms);
  void AddNewQuerySet(const std::string& set);

  uint32_t options_;
  uint32_t where_;
  Wildcards wildcards_;
  CStemmer* stemmer_;
  bool endsTypedWord_;
  std::vector<std::string> named_;
  std::string sets_;
};

}  // namespace quelvix
