/*
 * Tests wildcard matching at three levels: one pattern against one text, the expansion of a
 * pattern over a sorted dictionary, and the highlighter behind the interface. A slow recursive
 * matcher states the rules, and the engine's matcher is held against it on generated texts. For
 * the expansion the fixture is itself the dictionary: the inherited scan calls back into a list in
 * memory, where a chosen key can fail to read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/base/bytes.h"
#include "engine/core/btree/dictionary_functions.h"
#include "engine/zephrel.h"

namespace zephrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The rules of matching, by trying every way.
bool MatchesByRule(std::string_view pattern, std::string_view key) {
  // A single star matches an empty rest, two do not: "a*" matches "a", but "a**" needs one more
  // character, as in "ab".
  if (pattern == "*") return true;
  if (pattern.empty() || key.empty()) return pattern.empty() && key.empty();
  if (pattern[0] == '*') {
    return MatchesByRule(pattern.substr(1), key) || MatchesByRule(pattern, key.substr(1)) ||
           MatchesByRule(pattern.substr(1), key.substr(1));
  }
  if (pattern[0] == '\\') {
    // A backslash counts only before a syntax character, which then stands for itself. Before
    // another one, or at the end, nothing matches.
    return pattern.size() > 1 && IsWildcardSyntax(pattern[1]) && pattern[1] == key[0] &&
           MatchesByRule(pattern.substr(2), key.substr(1));
  }
  return (pattern[0] == '?' || pattern[0] == key[0]) &&
         MatchesByRule(pattern.substr(1), key.substr(1));
}

std::vector<std::string> AllTexts(std::string_view alphabet, size_t maxLength) {
  std::vector<std::string> texts = {""};
  // The list grows while it is read, shortest texts first, so the first text of full length ends
  // the loop. For "ab" and 2 that is "aa" at index 3. The alphabet must not be empty.
  for (size_t i = 0; texts[i].size() < maxLength; ++i) {
    for (const char c : alphabet) texts.push_back(texts[i] + c);
  }
  return texts;
}

void ExpectSameAsRule(const std::vector<std::string>& patterns,
                      const std::vector<std::string>& keys) {
  for (const std::string& text : patterns) {
    const WildcardPattern pattern(text);
    for (const std::string& key : keys) {
      ASSERT_EQ(pattern.Matches(key), MatchesByRule(text, key)) << text << " on " << key;
    }
  }
}

TEST(WildcardPattern, AgreesWithTheRulesOnEveryShortPattern) {
  ExpectSameAsRule(AllTexts("a\xff*?", 6), AllTexts("a\xff", 5));
  ExpectSameAsRule(AllTexts("a*?\\", 5), AllTexts("a*?\\", 3));
}

TEST(WildcardPattern, ManyStarsTakeNoTime) {
  std::string pattern;
  // Trying every split, as MatchesByRule does, would not end in reasonable time on 100 stars and a
  // key without "b".
  for (int i = 0; i < 100; ++i) pattern += "*a";
  const std::string key(250, 'a');
  EXPECT_FALSE(DictionaryFunctionsT::WildCardCompare(pattern + "*b*", key));
  EXPECT_TRUE(DictionaryFunctionsT::WildCardCompare(pattern + "*b*", key + "b"));
}

// A sorted list of keys, in which moving onto `unreadable` fails.
class WildcardScan : public testing::Test, public DictionaryFunctionsT {
 protected:
  void DF_FindKey(void*, std::string_view key, int32_t* status) override {
    // Leaving the last key out of the search keeps at_ on a real key: "Hd" lands on "Hcot",
    // although that sorts before it.
    at_ = std::lower_bound(keys_.begin(), keys_.end() - 1, key);
    *status = kIxOk;
  }
  std::string_view DF_CurrentKey(void*, int32_t* status) override {
    *status = *at_ == unreadable ? kIxReadError : kIxOk;
    return *at_;
  }
  std::string_view DF_NextKey(void* cursor, int32_t* status) override {
    *status = kIxNotFound;
    if (at_ + 1 == keys_.end()) return {};
    ++at_;
    return DF_CurrentKey(cursor, status);
  }

  std::vector<std::string> Expand(std::string_view pattern) {
    RenewKeyLimit();
    ProcessPattern(pattern, pattern.size(), PatternKind::kWildcard);
    std::vector<std::string> matches;
    std::string_view key = GetFirstMatch(nullptr, &end);
    // Not found among the first keys is no end yet; the scan goes on from there.
    if (end == kIxNotFound) key = GetNextMatch(nullptr, &end);
    for (; end == kIxFound; key = GetNextMatch(nullptr, &end)) matches.emplace_back(key);
    return matches;
  }

  std::string_view unreadable;
  int32_t end = kIxOk;

 private:
  std::vector<std::string_view> keys_ = {"Hc*t",  "Hca",  "Hcab", "Hcar",
                                         "Hcart", "Hcat", "Hcb",  "Hcot"};
  std::vector<std::string_view>::iterator at_;
};

TEST_F(WildcardScan, VisitsTheKeysWithThePrefix) {
  // The scan for "Hca" must stop at "Hcb" and not read as far as this key.
  unreadable = "Hcot";
  EXPECT_THAT(Expand("Hca*t"), ElementsAre("Hcart", "Hcat"));
  EXPECT_EQ(end, kIxEndOfScan);
  EXPECT_THAT(Expand("Hc\\**"), ElementsAre("Hc*t"));
  unreadable = {};
  // All eight keys begin with "Hc", so this scan runs off the list and ends with another status.
  EXPECT_THAT(Expand("Hc?t"), ElementsAre("Hc*t", "Hcat", "Hcot"));
  EXPECT_EQ(end, kIxNotFound);
  EXPECT_THAT(Expand("Hd*"), IsEmpty());
  EXPECT_EQ(end, kIxEndOfScan);
}

TEST_F(WildcardScan, StopsQuietlyAtTheLimit) {
  uint32_t limit = 0;
  ixGetMaximumWildcardTestLimit(&limit);
  EXPECT_EQ(limit, 1'000'000U);
  ixSetMaximumWildcardTestLimit(1);
  EXPECT_THAT(Expand("Hca*r*"), ElementsAre("Hcar"));
  EXPECT_THAT(Expand("Hca*t"), IsEmpty());
  ixSetMaximumWildcardTestLimit(3);
  // Five keys match, and the cut after three looks like a normal end.
  EXPECT_THAT(Expand("Hca*"), ElementsAre("Hca", "Hcab", "Hcar"));
  EXPECT_EQ(end, kIxEndOfScan);
  ixSetMaximumWildcardTestLimit(limit);
}

// Among the first keys too, a failed read is an error and not "no match here".
TEST_F(WildcardScan, ReportsAFailedReadWhereverItFalls) {
  // None of these comes after the first match, "Hcart", so the error must arrive before a match
  // does.
  for (const char* key : {"Hca", "Hcab", "Hcart"}) {
    unreadable = key;
    EXPECT_THAT(Expand("Hca*t"), IsEmpty());
    EXPECT_EQ(end, kIxReadError) << key;
  }
}

TEST(Highlighter, MatchesWholeWordsAgainstAnyPattern) {
  int32_t status = kIxGeneralError;
  ::WordHighlighterT* matcher = ixCreateHighlightMatcher(&status);
  const auto matches = [&](std::string_view word) {
    return ixHighlightMatcherMatch(matcher, AsBytes(word).data(), word.size()) == 1;
  };
  EXPECT_FALSE(matches(""));
  for (const std::string_view pattern : {"dog", "*at"}) {
    ixAddWildCardPatternToHighlightMatcher(matcher, AsBytes(pattern).data(), pattern.size(),
                                           &status);
  }
  EXPECT_EQ(status, kIxOk);
  for (const char* word : {"dog", "cat", "at"}) EXPECT_TRUE(matches(word)) << word;
  for (const char* word : {"Dog", "dogs", "cats"}) EXPECT_FALSE(matches(word)) << word;
  ixDeleteHighlightMatcher(matcher);
}

}  // namespace
}  // namespace zephrel
