/*
 * Checks the string functions that take both widths: plain bytes, or a two-byte mark followed by
 * big-endian UTF-16 units and a whole 0 unit. Wide builds such a string and Shown makes either
 * kind printable for comparison. Sizes and positions in these functions count bytes, the mark
 * included. The tests stress the places where a width can go wrong: cutting inside a unit, zero
 * bytes within a character and surrogate pairs.
 */
#include <gmock/gmock.h>

#include "support/strings/byte_strings.h"
#include "support/strings/dual_strings.h"
#include "support/strings/numbers.h"
#include "support/strings/scanning.h"
#include "support/strings/utf16.h"
#include "tests/harness/host_test.h"

namespace quelvix {
namespace {

using testing::ElementsAre;

using StringsTest = harness::HostTest;

// With its terminator's first byte; std::string adds the second.
std::string Wide(std::u16string_view units) {
  return std::string(kWideMark) + BigEndianFromUnits(units) + '\0';
}

// A dual string as a test would write it: a wide one has "W:" in front of its characters.
std::string Shown(const char* string) {
  if (!IsWide(string)) return string;
  const std::u16string units = UnitsFromBigEndian(DualView(string).substr(kWideMark.size()));
  // Each unit is narrowed to one char, so expected wide results must be ASCII.
  return "W:" + std::string(units.begin(), units.end());
}

// A source of the other width is converted, and a wide target is cut at a whole unit.
TEST_F(StringsTest, AppendingStaysInsideTheTargetAndTerminates) {
  // The size includes the terminator: "abcdefghi" needs 10 bytes. Wide "abc" needs 2 + 6 + 2 = 10
  // as well, so with 9 just "ab" fits and a byte stays unused. A target already longer than its
  // size is cut, but size 0 leaves it alone. A character that bytes cannot express becomes "?".
  const struct {
    std::string target;
    std::string source;
    size_t size;
    bool fits;
    const char* result;
  } cases[] = {
      {"abcdef", "ghi", 10, true, "abcdefghi"},     {"abcdef", "ghij", 10, false, "abcdefghi"},
      {"abcdef", "g", 6, false, "abcde"},           {"abc", "d", 0, false, "abc"},
      {Wide(u"a"), Wide(u"bc"), 10, true, "W:abc"}, {Wide(u"a"), Wide(u"bc"), 9, false, "W:ab"},
      {Wide(u"a"), "bcd", 10, false, "W:abc"},      {"a", Wide(u"b\u20AC"), 10, true, "ab?"},
  };
  for (const auto& [target, source, size, fits, result] : cases) {
    // The added zero completes the terminator of a wide target. The # signs behind it, like
    // everything else from size on, must stay as they were.
    std::string buffer = target + '\0' + std::string(16, '#');
    const std::string beyond = buffer.substr(size);
    EXPECT_EQ(miStrncat(buffer.data(), source.c_str(), size), fits) << result;
    EXPECT_EQ(Shown(buffer.c_str()), result);
    EXPECT_EQ(buffer.substr(size), beyond) << result;
  }
}

// A wide copy too ends with a whole 0 unit inside its size.
TEST_F(StringsTest, CopyingStaysInsideTheTargetAndTerminates) {
  for (const std::string& source : {std::string("abc"), Wide(u"abc")}) {
    std::vector<std::string> results;
    for (size_t size = 0; size <= 10; ++size) {
      std::string buffer(12, '#');
      miStrncpy(buffer.data(), source.c_str(), size);
      EXPECT_EQ(buffer.substr(size), std::string(12 - size, '#'));
      // Size 0 must write nothing, so it has no result, and results[6] belongs to size 7. A wide
      // copy then holds the mark, one unit and the terminator, 6 bytes, and cannot use the
      // seventh.
      if (size > 0) results.push_back(Shown(buffer.c_str()));
    }
    EXPECT_EQ(results.front(), "");
    EXPECT_EQ(results[6], IsWide(source.c_str()) ? "W:a" : "abc");
    EXPECT_EQ(results.back(), Shown(source.c_str()));
  }
}

TEST_F(StringsTest, ComparingAndSearchingFollowTheWidth) {
  const std::string wide = Wide(u"a/B/\u0100");
  // Two bytes of mark and five units of two bytes; the terminator does not count. In the same way
  // the first '/' is at 2 + 2 = 4 and the last at 2 + 3 * 2 = 8.
  EXPECT_EQ(miStrlen(wide.c_str()), 12U);
  EXPECT_EQ(miStrcmp(wide.c_str(), Wide(u"a/b/\u0100").c_str()), -1);
  EXPECT_EQ(miStricmp(wide.c_str(), Wide(u"A/b/\u0100").c_str()), 0);
  EXPECT_EQ(miStrncmp("Index1", "INDEX2", 5), 0);
  EXPECT_EQ(miStrchr(wide.c_str(), '/') - wide.c_str(), 4);
  // The last match, in wide text as in bytes.
  EXPECT_EQ(miStrrchr(wide.c_str(), '/') - wide.c_str(), 8);
  // The text to search for is passed without its mark, hence the + 2.
  EXPECT_EQ(miUCSStrstr(wide.c_str(), Wide(u"B/").c_str() + 2) - wide.c_str(), 6);

  // The high surrogate at index 5 has no partner, so it is no match and the search must not run
  // past the 0 behind it. The 'y' lies beyond that end and is not found.
  const char16_t units[] = {0xD83D, 0xDE00, u'x', 0xD83D, 0xDE00, 0xD83D, 0, u'y', 0};
  EXPECT_EQ(miUCSStrchr(units, U'😀'), units);
  EXPECT_EQ(miUCSStrrchr(units, U'😀'), units + 3);
  EXPECT_EQ(miUCSStrchr(units, u'y'), nullptr);
}

TEST_F(StringsTest, StrippingKeepsTheMark) {
  const auto stripped = [](std::string string, bool (*strip)(char*)) {
    // The strip function works on the string in place and returns false when nothing is left. It
    // runs before Shown, since the condition is evaluated first.
    return strip(string.data()) ? Shown(string.c_str()) : "nothing in " + Shown(string.c_str());
  };
  EXPECT_EQ(stripped(" \ta b\r\n", miStrip), "a b");
  EXPECT_EQ(stripped(" a b ", miStripAll), "ab");
  EXPECT_EQ(stripped(Wide(u"\u3000a b\u00A0"), miStrip), "W:a b");
  EXPECT_EQ(stripped(Wide(u" a\u2001b "), miStripAll), "W:ab");
  EXPECT_EQ(stripped(Wide(u"  "), miStrip), "nothing in W:");
}

TEST_F(StringsTest, ReplacingAndCuttingOut) {
  char out[32];
  // Case is ignored and matches do not overlap: "aA" and "aa" count, and the last a is left over.
  EXPECT_EQ(miCountStr("aAaaa", "aa"), 2U);
  EXPECT_EQ(miCountStr("abc", ""), 0U);
  EXPECT_STREQ(miReplaceStr(out, "a-X-x", "x", "yy"), "a-yy-yy");
  EXPECT_STREQ(miReplaceStr(out, "abc", "", "y"), "abc");
  // Search and replacement are bare big-endian units without a mark, with their lengths in bytes.
  EXPECT_EQ(Shown(miReplaceStrEx(out, Wide(u"abab").c_str(), "\0b", 2, "\0x\0y", 4)), "W:axyaxy");

  EXPECT_STREQ(miSnarf("a<b>c", "<", ">", out, sizeof out), "c");
  EXPECT_STREQ(out, "b");
  // Without an end mark the part is limited by the buffer: size 3 holds "bc", and the rest starts
  // at "d".
  EXPECT_STREQ(miSnarf("a<bcd", "<", nullptr, out, 3), "d");
  EXPECT_STREQ(out, "bc");
  EXPECT_EQ(miSnarf("abc", "<", ">", out, sizeof out), nullptr);
}

TEST_F(StringsTest, ListEntriesResolveQuotesAndEscapes) {
  const auto entries = [](std::string_view list, bool keepEscapes) {
    std::vector<std::string> all;
    size_t position = 0;
    while (position < list.size()) {
      // Each call moves position past the entry and its comma, which is what ends the loop.
      all.emplace_back(miSnarfEntry(list.data(), position, keepEscapes).get());
    }
    EXPECT_EQ(position, list.size());
    return all;
  };
  constexpr std::string_view kList = R"( one , "t,wo",a\,b\n.,end\)";
  EXPECT_THAT(entries(kList, false), ElementsAre("one", "t,wo", "a,b\n.", "end"));
  // Even when escapes are kept, "\," becomes a plain comma. The backslash stays before n and at
  // the end of the list, where the other mode drops it.
  EXPECT_THAT(entries(kList, true), ElementsAre("one", "t,wo", "a,b\\n.", "end\\"));
}

TEST_F(StringsTest, DotsInPathsAreResolved) {
  const std::pair<std::string, const char*> cases[] = {{"/a/b/../c/./d", "/a/c/d"},
                                                       // "." goes before ".." is resolved.
                                                       {"/a/./../b", "/b"},
                                                       {"/../../a", "/a"},
                                                       {"../../a", "../../a"},
                                                       {"./a/b/..", "./a/b/.."}};
  // The cases are const and the dots are resolved in place, so each path has to be copied.
  // Relative paths come back unchanged.
  for (auto [path, resolved] : cases) {
    miSubstituteDots(path.data());
    EXPECT_STREQ(path.c_str(), resolved);
  }
}

TEST_F(StringsTest, HalvesRoundTowardZero) {
  // Exactly 0.5 becomes 0 and -2.5 becomes -2, while 0.51 and -2.6 go to the nearest integer. A
  // value too large for the result stops at INT32_MAX.
  EXPECT_THAT((std::vector{miRoundToInt(0.5), miRoundToInt(0.51), miRoundToInt(-2.5),
                           miRoundToInt(-2.6), miFloor(-0.1), miCeil(1e99)}),
              ElementsAre(0, 1, -2, -3, -1, INT32_MAX));
}

}  // namespace
}  // namespace quelvix
