/*
 * Checks which rules of a robots.txt apply to a robot, how they are written out in compact form,
 * and which paths and URLs they permit. Parse makes a parser, names the robot, reads the text and
 * hands over the parser, which deletes itself through its unique_ptr.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/zephrel.h"

namespace {

auto Parse(const char* text) {
  int32_t status = kIxOk;
  std::unique_ptr<RobotsT, decltype(&ixDeleteRobotsTxtParser)> parser(
      ixCreateRobotsTxtParser(&status), ixDeleteRobotsTxtParser);
  // The 3 limits matching to "Bot", so a group for bot/2 applies too, while the output shows the
  // whole name.
  ixSetRobotName(parser.get(), "Bot/1", 3);
  // A name this long is refused: the expected outputs still say Bot/1.
  ixSetRobotName(parser.get(), std::string(128, 'x').c_str(), 128);
  ixParseRobotsTxt(parser.get(), text);
  return parser;
}

TEST(Robots, KeepsThePathsThatApplyToTheRobot) {
  // The robot's own group replaces the rules of an earlier * group, while a later * group puts its
  // rules before them. A comment line ends a group but a blank line does not, and a last line
  // without a line break is ignored.
  const std::pair<const char*, std::string> cases[] = {
      {"User-Agent: other\nDisallow: /a\n", ""},
      {"User-Agent: *\nDisallow: /a\nUser-Agent: bot/2\nDisallow: /b\n", "\nDisallow: /b"},
      {"User-Agent: Bot\nDisallow: /a\nUser-Agent: other\nDisallow: /b\n"
       "User-Agent: *\nDisallow: /c\n",
       "\nDisallow: /c\nDisallow: /a"},
      {"\nuser-agent:\tBOT\r\n\r\nDISALLOW: /A \t# why\r\n  # end\nDisallow: /b\n",
       "\nDisallow: /A"},
      {"User-Agent: *\nDisallow:\nDisallow: /unended", "\nDisallow: "},
  };
  for (const auto& [text, rules] : cases) {
    const auto parser = Parse(text);
    std::vector<char> out(ixRobotsTxtLength(parser.get()));
    ixOutputCompactRobotsTxt(parser.get(), out.data());
    EXPECT_EQ(out.data(), "User-Agent: Bot/1" + rules) << text;
  }
}

TEST(Robots, TheLatestRuleThatAppliesDecides) {
  const auto parser = Parse("User-Agent: *\nDisallow: /old\nDisallow:\nDisallow: /new\n");
  // Each line counts two bytes more than its characters: 17 + 2 for the name, 14 + 2, 10 + 2 and
  // 14 + 2 for the rules.
  EXPECT_EQ(ixRobotsTxtLength(parser.get()), 19U + 16 + 12 + 16);
  EXPECT_FALSE(ixRobotsPermissionGranted(parser.get(), "/news"));
  EXPECT_TRUE(ixRobotsPermissionGranted(parser.get(), "/New"));
  // The empty Disallow comes after /old and permits everything again, while /new comes after it
  // and still holds. Paths match by prefix and by case.
  EXPECT_TRUE(ixRobotsPermissionGranted(parser.get(), "/old"));
  EXPECT_FALSE(ixRobotsPermissionGrantedFullURL(parser.get(), "http://host/new"));
  // The host is skipped with or without a scheme, and a later double slash belongs to the path.
  EXPECT_FALSE(ixRobotsPermissionGrantedFullURL(parser.get(), "host/new//a"));
  EXPECT_TRUE(ixRobotsPermissionGrantedFullURL(parser.get(), "http://new/a"));
  // A URL without a path counts as "/". The temporary parser lives until the whole expression has
  // been evaluated.
  EXPECT_FALSE(
      ixRobotsPermissionGrantedFullURL(Parse("User-Agent: *\nDisallow: /\n").get(), "http://host"));
}

}  // namespace
