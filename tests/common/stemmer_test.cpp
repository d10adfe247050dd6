/*
 * Checks which stem a word gets, when it gets none, and how the language decides. An empty text
 * can mean no stem or an unchanged word, and the unchanged flag tells the second case.
 */
#include "common/words/stemmer.h"

#include "host/viewer/interface.h"
#include "tests/common/common_test.h"

namespace quelvix {
namespace {

using StemmerTest = CommonTest;

TEST_F(StemmerTest, AWordThatIsItsOwnStemIsKeptOnRequest) {
  CStemmer stemmer("ENU");
  // The second round asks the same stemmer again, so a repeated word must get the same answers.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(Utf8(stemmer.GetStemmedString(W("(running),"), false).text), "run");
    EXPECT_EQ(Utf8(stemmer.GetStemmedString(W("run"), true).text), "run");
    const CStemmer::Stem stem = stemmer.GetStemmedString(W("run"), false);
    EXPECT_TRUE(stem.unchanged && stem.text.empty());
  }
}

TEST_F(StemmerTest, ComposesMarksAndExtendsTheSignOfStemBytes) {
  CStemmer stemmer("DAN");
  // The letter å is the byte E5, which as a signed char widens to FFE5 instead of 00E5.
  const Word stem = WordOf(u"b\uFFE5d");
  EXPECT_EQ(stemmer.GetStemmedString(W("ba\u030Aden"), false).text, stem);
  // Without this the uninflected word could not be found by its stem.
  EXPECT_EQ(stemmer.GetStemmedString(W("ba\u030Ad"), false).text, stem);
}

TEST_F(StemmerTest, SomeWordsAndLanguagesHaveNoStems) {
  // The last word has a mark that does not compose with its x into one character.
  for (const char* word : {"", "...", "кошки", "x\u0301s"}) {
    EXPECT_TRUE(CStemmer("ENU").GetStemmedString(W(word), true).text.empty()) << word;
  }
  EXPECT_TRUE(CStemmer("JPN").GetStemmedString(W("running"), true).text.empty());
  gZephrelExists = false;
  EXPECT_FALSE(CStemmer("ENU").IsEnabled());
}

TEST_F(StemmerTest, TakesTheLanguageOfTheHost) {
  plenavo::SetInterfaceLanguage("FRA");
  EXPECT_EQ(GetStemmingLocaleString(), "FRA");
  EXPECT_EQ(Utf8(CStemmer().GetStemmedString(W("chevaux"), false).text), "cheval");
  plenavo::SetInterfaceLanguage("JPN");
  EXPECT_EQ(GetStemmingLocaleString(), std::nullopt);
}

}  // namespace
}  // namespace quelvix
