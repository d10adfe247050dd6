/*
 * Checks how the host splits plain text into words and what it tells of single characters. Split
 * runs a text through the splitter and returns the words with bars, so a whole case fits in one
 * line. The character calls take and give UTF-16 units with their bytes swapped, which is why
 * Swapped wraps both arguments and expected values.
 */
#include "host/api/characters.h"
#include "host/api/words.h"
#include "host/core/encodings.h"
#include "tests/harness/host_test.h"

namespace {

using TextTest = harness::HostTest;

// Turns 0x00E9 into 0xE900. The shift is done in int, and the cast drops what went beyond 16 bits.
constexpr char16_t Swapped(char16_t unit) { return static_cast<char16_t>(unit << 8 | unit >> 8); }

// The words, with a bar after each.
std::string Split(std::u16string_view text) {
  std::u16string words;
  const HXWordFinder splitter = host::NewTextSplitter(0);
  // Captures nothing, so it can be passed as a plain function; the string comes in through `data`.
  // Returning true asks for the next word.
  const auto append = [](HXWord word, void* data) -> HXBool {
    static_cast<std::u16string*>(data)->append(host::WordUnits(word), host::WordLength(word)) +=
        u'|';
    return true;
  };
  // The length is given in bytes, twice the number of units.
  host::SplitText(splitter, text.data(), text.size() * sizeof(char16_t), append, &words);
  host::DestroyWordFinder(splitter);
  return plenavo::ToUtf8(words);
}

TEST_F(TextTest, WordsBreakAsAReaderExpects) {
  // Hyphens and points stay with the word they end, but a minus before a digit begins one.
  // Ligatures are spelled out and soft hyphens vanish. The length of 9 keeps the text after the
  // zero in the view, and still the splitter stops at the zero.
  const std::pair<std::u16string_view, std::string_view> cases[] = {
      {u"  (regression), linear-regression ", "(regression),|linear-|regression|"},
      {u"f(x) - 3.14 -5 don’t", "f(|x)|-|3.|14|-5|don’|t|"},
      {u"o\uFB03ce \uFB03\uFB03", "office|ffiffi|"},
      {u"cafe\u0301s a\u00A0b c\u200Bd soft\u00ADly", "cafe\u0301s|a|b|c|d|softly|"},
      {u"「東京」はPDF版𠮷ｶﾞ한글", "「東|京」|は|PDF|版|𠮷|ｶﾞ|한|글|"},
      {u"good😀work", "good|😀|work|"},
      {std::u16string_view(u"ends\0here", 9), "ends|"},
      {u" \t\n", ""},
  };
  for (const auto& [text, words] : cases) EXPECT_EQ(Split(text), words);
}

TEST_F(TextTest, OnlyTheTypesettersHyphenJoinsLines) {
  // A hyphen at a line's end goes when letters of one case stand on both sides. It stays beside
  // digits, after a single letter, before a capital that follows small letters, and where the same
  // text has the hyphenated word within a line.
  const std::pair<std::u16string_view, std::string_view> cases[] = {
      {u"regres-\nsion REGRES- \r\nSION", "regression|REGRESSION|"},
      {u"Mac\u00AD\nDonald", "MacDonald|"},
      {u"Newton-\nRaphson 32-\nbit x-\naxis UTF-\n8", "Newton-|Raphson|32-|bit|x-|axis|UTF-|8|"},
      {u"non-\nlinear", "nonlinear|"},
      {u"Non-linear non-\nlinear", "Non-|linear|non-|linear|"},
      {u"pre- and post-", "pre-|and|post-|"},
  };
  for (const auto& [text, words] : cases) EXPECT_EQ(Split(text), words);
}

TEST_F(TextTest, CharactersAreGivenAndAnsweredBigEndian) {
  // Several bits can be set at once: a full stop is both punctuation and a sentence mark. Half of
  // a surrogate pair counts as a letter by itself.
  const std::pair<char16_t, uint16_t> classes[] = {{u'é', kCharLetter},
                                                   {u'7', kCharDigit},
                                                   {u'€', kCharPunctuation},
                                                   {u'.', kCharPunctuation | kCharSentenceMark},
                                                   {u'”', kCharPunctuation | kCharBoundary},
                                                   {u'，', kCharPunctuation | kCharBoundary},
                                                   {u'(', kCharPunctuation | kCharOpeningBracket},
                                                   {u']', kCharPunctuation | kCharClosingBracket},
                                                   {u'<', kCharPunctuation | kCharOpeningBracket},
                                                   {u'\t', kCharSpace},
                                                   {u'\xD842', kCharLetter},
                                                   {u'㌀', kCharLetter}};
  for (const auto& [unit, expected] : classes)
    EXPECT_EQ(host::CharacterClass(Swapped(unit)), expected);

  char16_t mapped = 0;
  // False means that there is nothing to change, as for a letter that is small already. The final
  // sigma is small too, yet it maps to the ordinary one.
  EXPECT_FALSE(host::LowerCaseOf(Swapped(u'a'), &mapped));
  for (const char16_t sigma : {u'Σ', u'ς'}) {
    EXPECT_TRUE(host::LowerCaseOf(Swapped(sigma), &mapped));
    EXPECT_EQ(mapped, Swapped(u'σ'));
  }
  EXPECT_TRUE(host::PlainFormOf(Swapped(u'’'), &mapped));
  EXPECT_EQ(mapped, Swapped(u'\''));

  EXPECT_EQ(host::DecompositionOf(Swapped(u'é')),
            (std::u16string{Swapped(u'e'), Swapped(u'\u0301')}));
  EXPECT_EQ(host::DecompositionOf(Swapped(u'\u2011')), std::u16string{Swapped(u'-')});
  // Null means no decomposition; the host gives none for a Hangul syllable.
  EXPECT_EQ(host::DecompositionOf(Swapped(u'한')), nullptr);
  EXPECT_TRUE(host::IsCombiningMark(Swapped(u'\u0301')));
  EXPECT_FALSE(host::IsCombiningMark(Swapped(u'\u0941'))) << "a vowel of Devanagari";
  // This call takes the unit unswapped, unlike those above.
  EXPECT_TRUE(host::IsWordByItself(u'京'));
  EXPECT_FALSE(host::IsWordByItself(u'c'));
}

}  // namespace
