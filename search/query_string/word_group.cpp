#include "search/query_string/word_group.h"

#include <algorithm>

#include "common/words/normalization.h"
#include "search/query_string/hex_terms.h"

namespace quelvix {
namespace {

constexpr char kOr[] = " | ";

std::string TextTerm(WordView text, Form form, Variant variant, Wildcards wildcards = {}) {
  std::string head(1, kTextLetter);
  if (form != Form::kPrimary) head += static_cast<char>(form);
  head += {static_cast<char>(variant), kKeySeparator};

  std::string term = GetHexTag(head);
  // Around nothing, wildcards would find every word.
  if (text.empty()) return term;
  if (wildcards.leading) term += kWildcard;
  term += DigitsOf(text);
  if (wildcards.trailing) term += kWildcard;
  return term;
}

// The form of the keys that can hold a text: those of the primary form have no punctuation.
Form FormOf(WordView text) { return UCSWillQueryFilter(text) ? Form::kUnfiltered : Form::kPrimary; }

// The same for the keys of words whose width was folded.
std::vector<Form> FoldedFormsOf(WordView text) {
  if (UCSWillQueryFilter(text)) return {Form::kWidthFoldedUnfiltered, Form::kUnfiltered};
  return {Form::kWidthFolded};
}

}  // namespace

std::string WordGroup::Build(WordView word) && {
  if (Has(kOptionMatchCase)) {
    AppendCaseSensitiveWord(word);
  } else {
    AppendCaseInSensitiveWord(word);
  }
  return "(" + sets_ + " )";
}

std::string WordGroup::BuildMarksBeforeNextWord(WordView marks) && {
  const Word text = Decomposed(marks, {});
  AddToQueryWithSearchWhereResolved(
      {TextTerm(text, Form::kMarksBeforeNextWord, Variant::kOriginal, {.leading = true})});
  return "(" + sets_ + " )";
}

// As an index writes it: decomposed, and without the marks around it.
Word WordGroup::Spelled(WordView word, Folding folding) const {
  Word text = Decomposed(word, folding);
  // A symbol without case, such as the trade mark sign, can decompose into capitals.
  if (!Has(kOptionMatchCase)) myHXUCSlowercase(text);
  return Word(WithoutBoundingMarks(text, endsTypedWord_));
}

void WordGroup::AppendCaseInSensitiveWord(WordView word) {
  const bool dropDiacritics = Has(kOptionIgnoreDiacritics);
  const Word text = Spelled(word, {.diacritics = dropDiacritics});
  const Word folded = Spelled(word, {Has(kOptionIgnoreWidth), dropDiacritics});
  AppendSpelling(text, FormOf(text));
  if (Has(kOptionIgnoreWidth)) {
    for (const Form form : FoldedFormsOf(folded)) AppendSpelling(folded, form);
    if (folded != text) AppendSpelling(folded, Form::kPrimary);
  }
  if (Has(kOptionIgnoreDiacritics)) {
    AppendORedWord(folded, FormOf(folded), Variant::kLowerCaseNoDiacritics);
    AppendORedWord(folded, FormOf(folded), Variant::kNoDiacritics);
    // An index holds the stems of words as they are written, with their diacritics.
    AppendStemmedWord(Spelled(word, {}));
  }
}

void WordGroup::AppendCaseSensitiveWord(WordView word) {
  const bool dropDiacritics = Has(kOptionIgnoreDiacritics);
  const Word text = Spelled(word, {.diacritics = dropDiacritics});
  const Word folded = Spelled(word, {Has(kOptionIgnoreWidth), dropDiacritics});
  AppendCaseSensitiveWordInner(text, FormOf(text), Variant::kOriginal);
  if (Has(kOptionIgnoreWidth)) {
    for (const Form form : FoldedFormsOf(folded)) {
      AppendCaseSensitiveWordInner(folded, form, Variant::kOriginal);
    }
    if (folded != text) AppendCaseSensitiveWordInner(folded, Form::kPrimary, Variant::kOriginal);
  }
  if (Has(kOptionIgnoreDiacritics)) {
    AppendCaseSensitiveWordInner(folded, FormOf(folded), Variant::kNoDiacritics);
  }
}

void WordGroup::AppendSpelling(WordView text, Form form) {
  AppendORedWord(text, form, Variant::kLowerCase);
  AppendStemmedWord(text);
}

void WordGroup::AppendORedWord(WordView text, Form form, Variant second) {
  AddToQueryWithSearchWhereResolved({TextTerm(text, form, Variant::kOriginal, wildcards_),
                                     TextTerm(text, form, second, wildcards_)});
}

void WordGroup::AppendCaseSensitiveWordInner(WordView text, Form form, Variant variant) {
  AddToQueryWithSearchWhereResolved({TextTerm(text, form, variant, wildcards_)});
}

// Only the primary form has stems. A word with punctuation of its own has none: the stem of its
// letters alone would find other words ("C" for "C++").
void WordGroup::AppendStemmedWord(WordView text) {
  if (!stemmer_ || UCSWillQueryFilter(text)) return;
  const WordView stem = stemmer_->GetStemmedString(text, true).text;
  if (stem.empty()) return;
  const auto append = [&](Variant variant) {
    AddToQueryWithSearchWhereResolved({TextTerm(stem, Form::kPrimary, variant)});
  };
  append(Variant::kStem);
  // A word that is its own stem has no stem key.
  append(Variant::kOriginal);
  append(Variant::kLowerCase);
  if (Has(kOptionIgnoreDiacritics)) {
    append(Variant::kLowerCaseNoDiacritics);
    append(Variant::kNoDiacritics);
  }
}

void WordGroup::AddToQueryWithSearchWhereResolved(std::initializer_list<std::string> terms) {
  std::string set;
  for (const std::string& term : terms) {
    if (std::ranges::find(named_, term) != named_.end()) continue;
    named_.push_back(term);
    set += set.empty() ? term : kOr + term;
  }
  if (set.empty()) return;
  for (const ObjectKind& kind : kObjectKinds) {
    if (where_ & kind.whereBit) {
      AddNewQuerySet(Replace0x54WithOtherObject(set, GetHexTag({&kind.letter, 1})));
    }
  }
}

void WordGroup::AddNewQuerySet(const std::string& set) { sets_ += sets_.empty() ? set : kOr + set; }

}  // namespace quelvix
