// What the command line says of a command that it does not know, or that is missing.

#include "tests/cli/command_test.h"

namespace harness {
namespace {

using Subcommands = FolderTest;

TEST_F(Subcommands, NameAWordThatIsNoneOfThem) {
  // The table leaves out the prefix and the line end, which the loop adds. A wrong word is
  // answered with the commands of the level where it stands, so bogus brings one list under dialog
  // and another under indexes, while after list it is an unexpected argument. With --near, abc
  // fails as a number and -3 by its range. The lower bound is 0 there but 1 for -m, which the
  // message calls by its long name.
  const struct {
    Arguments arguments;
    std::string says;
  } kCases[] = {
      {{"serch", "x"},
       "serch is no command of plenavo: its commands are search, embed, indexes and dialog "
       "(see --help)"},
      {{"dialog", "bogus"},
       "bogus is no command of dialog: its commands are indexes, preferences and embed "
       "(see --help)"},
      {{"indexes", "bogus"},
       "bogus is no command of indexes: its commands are list, add, remove, enable and disable "
       "(see --help)"},
      {{"indexes", "list", "bogus"}, "The following argument was not expected: bogus (see --help)"},
      {{"search", "--near=abc", "x"}, "--near: abc is no whole number (see --help)"},
      {{"search", "--near=-3", "x"},
       "--near: -3 is not a number from 0 to 2147483647 (see --help)"},
      {{"search", "-m", "0", "x"},
       "--max-documents: 0 is not a number from 1 to 2147483647 (see --help)"},
      {{}, "A subcommand is required (see --help)"},
      {{"dialog"}, "A subcommand is required (see --help)"},
  };
  for (const auto& [arguments, says] : kCases) {
    const Outcome outcome = RunPlenavo(arguments);
    // Equality covers the whole error text, so a further line, such as a usage text, fails the
    // case too.
    EXPECT_EQ(outcome.err, "plenavo: " + says + "\n") << testing::PrintToString(arguments);
    EXPECT_EQ(outcome.status, 2) << testing::PrintToString(arguments);
  }
}

TEST_F(Subcommands, EachHelpEndsWithAnExampleOfItsOwnAndDescribesItsArguments) {
  const struct {
    Arguments arguments;
    std::string example;
  } kCases[] = {
      {{"indexes", "list"}, "plenavo indexes list"},
      {{"indexes", "add"}, "plenavo indexes add library.pdx"},
      {{"indexes", "remove"}, "plenavo indexes remove library.pdx"},
      {{"dialog", "indexes"}, "plenavo dialog indexes"},
      {{"dialog", "preferences"}, "plenavo dialog preferences"},
      {{"dialog", "embed"}, "plenavo dialog embed manual.pdf"},
      {{"embed"}, "plenavo embed manual.pdf"},
  };
  // The binding is a copy because --help is appended to arguments, while the table is const.
  for (auto [arguments, example] : kCases) {
    arguments.push_back("--help");
    const Outcome outcome = RunPlenavo(arguments);
    EXPECT_THAT(outcome.out, testing::EndsWith("Example:\n  " + example + "\n"))
        << testing::PrintToString(arguments);
    // An argument without a description stands alone on its line: two spaces, FILE and padding
    // match, but FILE followed by words does not.
    EXPECT_THAT(outcome.out, testing::Not(testing::ContainsRegex("\n  (PDX|FILE) *\n")))
        << testing::PrintToString(arguments);
    EXPECT_EQ(outcome.status, 0);
  }
}

}  // namespace
}  // namespace harness
