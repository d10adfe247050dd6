/*
 * Checks the stemmers for 8-bit words in several encodings and for UTF-16 words. The fixture makes
 * a stemmer for each test and deletes it afterwards, and its two Stem functions wrap the calls and
 * return the stem as a string. The last test compares the two kinds of English over a word list of
 * the system.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/base/bytes.h"
#include "engine/zephrel.h"

namespace {

class Stemmer : public testing::Test {
 protected:
  ~Stemmer() override { ixDeleteStemmer(stemmer_); }

  std::string Stem(std::string_view word, uint32_t language, uint32_t encoding = kIxLatin1) {
    // The "?" and the length of 1 would come back from a call that wrote nothing, which tells that
    // from an empty stem.
    uint8_t out[kIxMaxStemLength + 1] = {'?'};
    uint32_t length = 1;
    ixStem8BitWord(stemmer_, out, &length, zephrel::AsBytes(word).data(), word.size(), language,
                   encoding);
    EXPECT_EQ(out[length], 0);
    return {out, out + length};
  }

  // Gives "?" when nothing is written.
  std::u16string Stem(std::u16string_view word, uint32_t language) {
    const std::vector<uint16_t> in(word.begin(), word.end());
    // A Russian stem can be as long as its word, as 200 times "ж" shows, so the buffer has the
    // word's length and no room for a terminator.
    std::vector<uint16_t> out(language == kIxRussian ? in.size() : kIxMaxStemLength + 1, '?');
    uint32_t length = 1;
    ixStemUnicodeWord(stemmer_, out.data(), &length, in.data(), in.size(), language);
    return {out.begin(), out.begin() + length};
  }

 private:
  // Must stay before stemmer_, whose initializer passes its address: members are initialized in
  // the order of their declaration.
  int32_t status_ = kIxOk;
  StemmerT* stemmer_ = ixCreateStemmer(&status_);
};

TEST_F(Stemmer, EachLanguageHasItsOwn) {
  const struct {
    uint32_t language;
    const char* word;
    const char* stem;
  } cases[] = {
      {kIxDanish, "undertrykkerens", "undertryk"},
      {kIxDutch, "lichamelijke", "licham"},
      {kIxEnglish, "organise", "organis"},
      {kIxEnglishUk, "organise", "organ"},
      {kIxFrench, "continuellement", "continuel"},
      {kIxGerman, "kategorischen", "kategor"},
      {kIxItalian, "abbandonarlo", "abbandon"},
      {kIxNorwegian, "havnedistriktene", "havnedistrikt"},
      {kIxPortuguese, "bobagens", "bobagens"},
      {kIxSpanish, "toreando", "tor"},
      {kIxSwedish, "klokheten", "klok"},
  };
  for (const auto& [language, word, stem] : cases) {
    EXPECT_EQ(Stem(word, language), stem);
    // The words are plain ASCII, so both western encodings give the same stem. KOI8-R does not go
    // with these languages and gives an empty one.
    EXPECT_EQ(Stem(word, language, kIxCodePage850), stem);
    EXPECT_EQ(Stem(word, language, kIxKoi8R), "");
  }
}

TEST_F(Stemmer, StemsComeInTheEncodingOfTheWord) {
  EXPECT_EQ(Stem("r\xe9p\xe9t\xe9s", kIxFrench), "r\xe9pet");
  // In code page 850, é is 0x82. 0xC9, which is É in Latin 1, is no letter there and comes back
  // unchanged.
  EXPECT_EQ(Stem("\xc9r\x82p\x82t\x82s", kIxFrench, kIxCodePage850), "\xc9r\x82pet");
  EXPECT_EQ(Stem(u"répétés", kIxFrench), u"répet");
  EXPECT_EQ(Stem(u"organise", kIxEnglishUk), u"organ");
  EXPECT_EQ(Stem("\xcb\xce\xc9\xc7\xc1\xcd\xc9", kIxRussian, kIxKoi8R), "\xcb\xce\xc9\xc7");
  // Characters outside the Russian alphabet are kept. The emoji is two UTF-16 units, and both must
  // come through.
  EXPECT_EQ(Stem(u"e€😀книгами", kIxRussian), u"e€😀книг");
}

TEST_F(Stemmer, KeepsWithinItsLimits) {
  // For an unknown language the 8-bit call gives an empty stem, while the UTF-16 call leaves the
  // output untouched.
  for (const uint32_t unknown : {0, 13}) {
    EXPECT_EQ(Stem("cats", unknown), "");
    EXPECT_EQ(Stem(u"cats", unknown), u"?");
  }
  EXPECT_EQ(Stem("cats", kIxRussian), "");
  EXPECT_EQ(Stem(std::string(40, 'x'), kIxEnglish), std::string(30, 'x'));
  EXPECT_EQ(Stem(std::u16string(200, u'x'), kIxEnglish), std::u16string(30, u'x'));
  EXPECT_EQ(Stem(std::u16string(200, u'ж'), kIxRussian), std::u16string(200, u'ж'));
  // One unit more than the longest word accepted, so nothing is written.
  EXPECT_EQ(Stem(std::u16string(201, u'x'), kIxEnglish), u"?");
}

TEST_F(Stemmer, EnglishUkIsEnglishExceptThatIseGoesAsIzeDoes) {
  std::ifstream file("/usr/share/dict/british-english");
  // Words that are little more than a suffix or apostrophes go in ahead of the list.
  std::vector<std::string> words = {"", "''s", "'s'", "'yes", "ies", "eed", "yyy", "boys'"};
  for (std::string word; std::getline(file, word);) words.push_back(word);
  // A missing file raises no error by itself: the loop would read nothing and leave just the eight
  // words above.
  ASSERT_GT(words.size(), 100'000U) << "The package wbritish is needed.";

  int differences = 0;
  for (const std::string& word : words) {
    const std::string english = Stem(word, kIxEnglish);
    const std::string british = Stem(word, kIxEnglishUk);
    if (british == english) continue;
    ++differences;
    // English takes only the "e" of "ise". Without the rest, a double "l" may lose a letter too.
    EXPECT_NE(word.find("ise"), std::string::npos) << word;
    // For "organise" the stems are "organis" and "organ", which fits the first form.
    EXPECT_TRUE(english == british + "is" || english == british + "lis") << word << ": " << british;
  }
  // Without this, two stemmers that never differed would pass, since the checks in the loop would
  // not run.
  EXPECT_GT(differences, 300);
  EXPECT_EQ(Stem("modernises", kIxEnglishUk), Stem("modernizes", kIxEnglish));
  EXPECT_EQ(Stem("promise", kIxEnglishUk), "promis");  // The suffix is too near the start.
}

}  // namespace
