/*
 * Checks the text steps of a query: plain words become hex terms, operator words become symbols,
 * and hex terms are decoded to bytes again. The conversions write to a buffer of the caller or
 * change the text in place, so the tests also fix how much room they need.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/query/language/hex.h"
#include "engine/zephrel.h"

namespace zephrel {
namespace {

TEST(QueryText, PlainWordsBecomeHexTerms) {
  // A backslash makes an operator or wildcard an ordinary character, so \& becomes 0x26, but at
  // the end of a word it stands for itself, 5c. Unescaped * and ? stay between the digits.
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"a & !(b|\"c\xe9\")", "0x61 & !(0x62|\"0x63e9\")"},
      {"*a*b?", "0x*61*62?"},
      {"\\& \\* a\\", "0x26 0x2a 0x615c"},
      {"x w:5 y", "0x78 w:5 0x79"},
      {"x ;: 12 y", "0x78 w: 12 0x79"},
      {"xw: y", "0x78w: 0x79"},
      {"w:f5", "w:f5"},
      {"sa\\w:f3", "0x736177:f3"},
      {"a:f3 b", "0x61:f3 0x62"},
      {"{5 a b}", "{ 5 0x61 0x62}"},
      {"{\n 0x", "{ 0x3078"},
      {"{", "{ "},
      {"M M Ma <N>U", "0x4d M 0x4d61 <N>U"},
      {"#D.5 - 10#a#", "#0x44.5 - 10#0x6123"},
      {"#a.b.5#", "#0x612e62.5#"},
      {"#12.5# #.5# #5#", "#12.5# #.5# #0x35#"},
      {"#D.5", "#0x44.5#"},
      {"#", "#0x#"},
  };
  for (const auto& [plain, expected] : cases) {
    // A letter grows to four characters at most, as "a" to "0x61". The two extra bytes serve short
    // inputs: "#" becomes "#0x#", five bytes with its terminator, and gets six.
    std::vector<char> out(4 * std::strlen(plain) + 2);
    ixConvertQuery2(out.data(), plain);
    EXPECT_STREQ(out.data(), expected) << plain;
  }
}

TEST(QueryText, OperatorWordsBecomeSymbols) {
  // The text is a copy that is rewritten in place, so it must not grow. A window of 150 becomes
  // 99, and "w:99" is just as long as "NEAR".
  const auto shorten = [](std::string text, uint32_t window = 5) {
    ixLongQueryFormToShortQueryForm(text.data(), window);
    return std::string(text.c_str());
  };
  EXPECT_EQ(shorten("  a AND NOT\tb\r\nOR OR c  "), " a & ! b | | c ");
  // Nothing changes here: the first AND has no blank before it, "and" is in lower case, and OR
  // runs into the next letter.
  EXPECT_EQ(shorten("AND a and b ORc"), "AND a and b ORc");
  EXPECT_EQ(shorten("a NEAR b"), "a w:5 b");
  EXPECT_EQ(shorten("a NEAR NEAR b", 150), "a w:99 w:99 b");
  EXPECT_EQ(shorten("a W/x W/3 b W/"), "a W/x w/3 b W/");
}

TEST(HexTerm, DecodingEscapesWhatEachUseNeeds) {
  // The digits stand for *, ? and a backslash, then A after a bare *. The first decoder escapes
  // nothing, the second the encoded * and ?, the third the encoded backslash too. Each stops at
  // the blank, so 42 is not read.
  const char* term = "0X2a3F5c*41? 42";
  EXPECT_EQ(HexWordToBinaryWord(term), R"(*?\*A?)");
  EXPECT_EQ(HexWordToBinaryWord8(term), R"(\*\?\*A?)");
  EXPECT_EQ(HexWordToBinaryWord2(term), R"(\*\?\\*A?)");
  // A lone last digit is the high half of its byte, and below, an x in place of a digit counts as
  // 0.
  EXPECT_EQ(HexWordToBinaryWord("0x4"), "\x40");
  EXPECT_EQ(HexWordToBinaryWord("41x1"), "A\x01");
}

TEST(HexTerm, DigitsAreSmallAndHighFirst) {
  // Holds exactly "0x00abff" and its terminator, the longest text written here.
  char text[9] = {};
  ixUnicodeCharToHex(0xA1F0, text);
  ixCharToHex(0x0B, text + 4);
  EXPECT_STREQ(text, "a1f00b");
  uint16_t unit = 0;
  ixUnicodeHexToChar(&unit, "A1fz");
  EXPECT_EQ(unit, 0xA1F0);
  uint8_t word[] = {0x00, 0x00, 0xFF};
  ixHexToChar(&word[1], "aB");
  ixCharWordToHexWord(text, word, sizeof word);
  EXPECT_STREQ(text, "0x00abff");
}

}  // namespace
}  // namespace zephrel
