/*
 * Checks the steps that bring words from pages and from users into a common form: decomposition,
 * folding, filtering, unescaping, and the joining of squared characters. Most tests are tables of
 * inputs and expected results, turned into big-endian words by W() and back by Utf8(). The later
 * tests cover what a typed query goes through, which is its splitting into groups, the marks that
 * keys may lack, and keywords that act as operators.
 */
#include "common/words/normalization.h"

#include "common/words/typed_words.h"
#include "tests/common/common_test.h"

namespace quelvix {
namespace {

using testing::ElementsAre;
using NormalizationTest = CommonTest;

TEST_F(NormalizationTest, DecomposesAndFolds) {
  // Compatibility forms such as the ligature are always taken apart, but full and half width stay
  // unless width is folded too. The voiced kana U+304C keeps its mark when diacritics alone are
  // folded and loses it when both are.
  const struct {
    const char* word;
    Folding folding;
    const char* expected;
  } cases[] = {
      {"plain", {}, "plain"},
      {"caf\u00E9", {}, "cafe\u0301"},
      {"caf\u00E9", {.diacritics = true}, "cafe"},
      {"cafe\u0301", {.diacritics = true}, "cafe"},
      {"\uFB01n", {}, "fin"},
      {"it\u2019s", {}, "it's"},
      {"\uFF21\uFF76", {}, "\uFF21\uFF76"},
      {"\uFF21\uFF76", {.width = true}, "A\u30AB"},
      {"\u304C", {.diacritics = true}, "\u304C"},
      {"\u304C", {.width = true, .diacritics = true}, "\u304B"},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(Utf8(Decomposed(W(test.word), test.folding)), test.expected);
  }
  // A null unit becomes a blank and does not end the word.
  EXPECT_EQ(Utf8(Decomposed(WordOf(std::u16string_view(u"a\0b", 3)), {})), "a b");
}

TEST_F(NormalizationTest, ADecompositionThatDoesNotFitIsDroppedOrCut) {
  std::array<char16_t, 4> buffer;
  // The ligature needs three units and two are free. It is dropped whole and "x" still fits; when
  // diacritics are folded it is cut to "ff" instead.
  EXPECT_EQ(Utf8(UCSStrDecompose(W("ab\uFB03x"), buffer, {})), "abx");
  EXPECT_EQ(Utf8(UCSStrDecompose(W("ab\uFB03x"), buffer, {.diacritics = true})), "abff");
  EXPECT_EQ(Utf8(UCSStrDecompose(W("abcdef"), buffer, {})), "abcd");
}

TEST_F(NormalizationTest, FilteringLeavesOneBlankForEachInnerRun) {
  const struct {
    const char* word;
    const char* expected;
    bool hadPunctuation;
  } cases[] = {{"word", "word", false},
               {"(word),", "word", true},
               {"a--b.c", "a b c", true},
               {"...", "", true},
               {" a\tb", "a b", false}};
  // Marks at either end vanish, and an inner run such as "--" becomes one blank. White space is
  // treated likewise but does not count as punctuation.
  for (const auto& test : cases) {
    WordBuffer buffer;
    const Word word = W(test.word);
    const FilteredWord filtered = UCSFilterString(word, buffer);
    EXPECT_EQ(Utf8(filtered.text), test.expected);
    EXPECT_EQ(filtered.hadPunctuation, test.hadPunctuation) << test.word;
  }
}

TEST_F(NormalizationTest, UndoesEscapes) {
  const std::pair<const char*, const char*> cases[] = {
      {"\\u0041b", "Ab"},
      {"\u00A5u00e9", "\u00E9"},
      {"abc\\u41", "abcA"},
      {"\\U0041", "\\U0041"},
      {"\\u041", "\\u041"},
      {"\\u0z41", "\\u0z41"},
      {"ab\\u0000cd", "ab"},
      {"\\usepackage", "\\usepackage"},
      {"{A}\\unhbox0", "{A}\\unhbox0"},
  };
  // Four digits after a small "u" make a character, and two do at the end of a word, but three do
  // not. The yen sign serves as a backslash, and an escaped null ends the word. Anything else,
  // such as a TeX command, stays as typed.
  for (const auto& [typed, expected] : cases) {
    Word text = W(typed);
    UnescapeUnicodeSequences(text);
    EXPECT_EQ(Utf8(text), expected);
  }
}

TEST_F(NormalizationTest, CollapsesTheLongestSquaredSequence) {
  EXPECT_EQ(Utf8(CollapseNonLatinSKSeq(W("xアパートと1日"))), "x㌀と㏠");
  // The first five characters and two more become the sign for kilogram; taking the shorter "キロ"
  // first would leave "グラム" over.
  EXPECT_EQ(Utf8(CollapseNonLatinSKSeq(W("キログラムキロ"))), "㌕㌔");
  EXPECT_EQ(Utf8(CollapseNonLatinSKSeq(W("アパ"))), "アパ");

  const std::vector<Word> day = {W("1"), W("日")};
  EXPECT_EQ(NonLatinSKEquivalent(day).value().length, 2u);
  EXPECT_FALSE(NonLatinSKEquivalent(std::span(day).first(1)));
  // The words have to be the sequence and nothing more.
  EXPECT_FALSE(NonLatinSKEquivalent(std::vector{W("1"), W("日"), W("ab")}));
}

// Writes each word as "text/group size", followed by "=decomposition" if the group has a squared
// equivalent.
std::vector<std::string> Describe(const char* typed, const QueryWordOptions& options) {
  std::vector<std::string> words;
  for (const QueryWord& word :
       GetWordsFromUserStringAcquire(CHXText::FromUtf8(typed).get(), options)) {
    words.push_back(Utf8(word.text) + "/" + std::to_string(word.groupSize) +
                    (word.squared ? "=" + Utf8(word.squared->decomposition) : ""));
  }
  return words;
}

TEST_F(NormalizationTest, SplitsTypedWordsIntoGroups) {
  const QueryWordOptions folded = {.lowerCase = true, .folding = {.diacritics = true}};
  // The first word of a group carries its size and the others 0, so "Café-Bar" gives 2 and 0. The
  // hyphen stays with the word before it.
  EXPECT_THAT(Describe("  Caf\u00E9-Bar x ", folded), ElementsAre("cafe-/2", "bar/0", "x/1"));
  // Repeats are found by exact spelling, so "A" stays beside "a" while case is not folded.
  EXPECT_THAT(Describe("a A a", {.dropRepeatedWords = true}), ElementsAre("a/1", "A/1"));
  // The lone accent folds away to nothing and leaves no word behind.
  EXPECT_THAT(Describe("\u0301 \t b", folded), ElementsAre("b/1"));
  // A page's squared character has lost its voicing marks too by the time it is compared.
  EXPECT_THAT(Describe("ギガ", folded), ElementsAre("ギ/2=キカ", "ガ/0"));
}

// A typed word is looked for with its marks only where an index's keys keep them, wherever in a
// page's word it stands.
TEST_F(NormalizationTest, TellsWhichTypedMarksKeysMayLeaveOut) {
  // The same word can differ by what follows: the full stop of "C++." may be missing from the keys
  // when a blank can come next, but not when the next word follows directly.
  const struct {
    const char* word;
    bool mayBeFollowedByBlank;
    bool mayLeaveOut;
  } cases[] = {
      {".asy", true, false},  {"/share", true, false}, {"f()", true, false}, {"e.", true, false},
      {"tar.", false, false}, {"C++.", false, false},  {"/", true, true},    {"(x)", true, true},
      {"(x", false, true},    {"x)", true, true},      {"x,", true, true},   {"C++.", true, true},
      {"\"c", false, true},   {"(", true, true},       {"<-", true, true},   {"...", true, true},
      {"~/", false, true},
  };
  for (const auto& [word, mayBeFollowedByBlank, mayLeaveOut] : cases) {
    EXPECT_EQ(KeysMayLeaveOutMarks(W(word), mayBeFollowedByBlank), mayLeaveOut) << word;
  }
  EXPECT_EQ(Utf8(LeadingMarks(W("~/.bashrc"))), "~/.");
  EXPECT_EQ(Utf8(TrailingMarks(W("x/usr/"))), "/");
  // A word of marks alone has neither leading nor trailing ones, since there is nothing for them
  // to lead or trail.
  EXPECT_EQ(Utf8(LeadingMarks(W("..."))), "");
  EXPECT_EQ(Utf8(TrailingMarks(W("..."))), "");
}

TEST_F(NormalizationTest, JoinsWordsWithKeywordsAsOperators) {
  JoinedWords joined = {.keywordsAsOperators = true};
  const std::u16string text = u"cats AND not dogs";
  const HXWordFinder splitter = host::NewTextSplitter(0);
  // The length is in bytes, two for each unit, so these 17 characters are passed as 34. The last
  // argument reaches the callback, which collects the words in `joined`.
  host::SplitText(splitter, text.c_str(), 2 * text.size(), MyPDWordProc, &joined);
  host::DestroyWordFinder(splitter);
  EXPECT_EQ(Utf8(joined.text), "cats & ! dogs");
}

}  // namespace
}  // namespace quelvix
