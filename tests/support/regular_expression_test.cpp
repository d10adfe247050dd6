/*
 * Checks the matching of script patterns in texts, and what happens to patterns that are wrong or
 * take too long. Find returns the matches, or nothing when the search failed. The fixture's
 * listener gathers the reported reasons in problems_, so a test can also check how often a failure
 * was reported.
 */
#include "support/script/regular_expression.h"

#include <gmock/gmock.h>

#include "host/core/problems.h"
#include "host/script/pattern.h"
#include "support/text/text.h"
#include "tests/harness/host_test.h"

namespace quelvix {

// GoogleTest finds this through the namespace of RegExpMatch, so it has to stand outside the
// unnamed namespace.
void PrintTo(const RegExpMatch& match, std::ostream* out) {
  *out << match.start << '+' << match.length;
}

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;

class RegularExpressionTest : public harness::HostTest {
 protected:
  RegularExpressionTest() {
    plenavo::SetProblemListener(
        [this](std::string_view, std::string_view reason) { problems_.emplace_back(reason); });
  }
  // The listener holds this, so it must be gone before problems_ is destroyed.
  ~RegularExpressionTest() override { plenavo::SetProblemListener(nullptr); }

  static std::optional<std::vector<RegExpMatch>> Find(std::string_view pattern,
                                                      std::string_view text) {
    EXPECT_TRUE(ESHFTInit());
    return FindRegExpMatches(CHXText::FromUtf8(pattern).get(), CHXText::FromUtf8(text).get());
  }

  std::vector<std::string> problems_;
};

TEST_F(RegularExpressionTest, FindsEveryMatchThatIsNotEmpty) {
  // Positions count UTF-16 units: each 😀 takes two, so in "😀x😀😀xx" the matches start at 2 and 7.
  // Case is ignored, and é is a letter for \b, so the end of "répété" is no match.
  const struct {
    const char* pattern;
    const char* text;
    std::vector<RegExpMatch> matches;
  } cases[] = {
      {"colou?r", "Color or COLOUR", {{0, 5}, {9, 6}}},
      {"null|undefined", "null and undefined and null", {{0, 4}, {9, 9}, {23, 4}}},
      {"\\d*", "a 12 b 3", {{2, 2}, {7, 1}}},
      {"x*", "😀x😀😀xx", {{2, 1}, {7, 2}}},
      {"\\bété\\b", "ÉTÉ répété été", {{0, 3}, {11, 3}}},
      {"^a|b$", "aab ab", {{0, 1}, {5, 1}}},
      {"(?<=a)(b)|(c)", "abbc", {{1, 1}, {3, 1}}},
      {"a", "", {}},
      {"", "abc", {}},
  };
  for (const auto& [pattern, text, matches] : cases) {
    EXPECT_EQ(Find(pattern, text), matches) << pattern;
  }
  EXPECT_THAT(problems_, IsEmpty());
}

TEST_F(RegularExpressionTest, AKeptPatternReadsEachNewText) {
  EXPECT_THAT(Find("b+", "abba"), Optional(ElementsAre(RegExpMatch{1, 2})));
  // The same pattern has to give the matches of this text, not those it found in the last one.
  EXPECT_THAT(Find("b+", "baaa"), Optional(ElementsAre(RegExpMatch{0, 1})));
}

TEST_F(RegularExpressionTest, ABadPatternIsExplainedAndReportedOnce) {
  EXPECT_EQ(plenavo::CheckPattern("(a|b)+\\d{2}"), std::nullopt);
  EXPECT_THAT(plenavo::CheckPattern("[a"), Optional(HasSubstr("without its ]")));
  // The text equals the pattern, but a bad pattern is not searched for literally.
  EXPECT_EQ(Find("(a", "(a"), std::nullopt);
  EXPECT_EQ(Find("(a", "a"), std::nullopt);
  EXPECT_THAT(problems_, ElementsAre(HasSubstr("unbalanced parentheses")));
}

// Without a shrinking allowance these pages would take many minutes.
TEST_F(RegularExpressionTest, EndlessBacktrackingEndsAndLeavesOtherPagesSearchable) {
  // The "ab" in front would match, and then sixty a's without a b make the backtracking explode. A
  // search that is given up returns nothing rather than that first match.
  const std::string page = "ab " + std::string(60, 'a');
  for (int i = 0; i < 500; ++i) ASSERT_EQ(Find("(a+)+b", page), std::nullopt);
  // Giving up on a page does not condemn the pattern: "aab" is still found at 1, and 500 failures
  // made one report.
  EXPECT_THAT(Find("(a+)+b", "xaab"), Optional(ElementsAre(RegExpMatch{1, 3})));
  EXPECT_THAT(problems_, ElementsAre(HasSubstr("backtracks")));
}

}  // namespace
}  // namespace quelvix
