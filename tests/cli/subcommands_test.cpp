// What the command line says of a command that it does not know, or that is missing.

#include "tests/cli/command_test.h"

namespace harness {
namespace {

using Subcommands = FolderTest;

TEST_F(Subcommands, NameAWordThatIsNoneOfThem) {
  const struct {
    Arguments arguments;
    std::string says;
  } kCases[] = {
      {{"bogus"}, "The following argument was not expected: bogus (see --help)"},
      {{"dialog", "bogus"}, "The following argument was not expected: bogus (see --help)"},
      {{"indexes", "bogus"}, "The following argument was not expected: bogus (see --help)"},
      {{}, "A subcommand is required (see --help)"},
      {{"dialog"}, "A subcommand is required (see --help)"},
  };
  for (const auto& [arguments, says] : kCases) {
    const Outcome outcome = RunPlenavo(arguments);
    EXPECT_EQ(outcome.err, "plenavo: " + says + "\n") << testing::PrintToString(arguments);
    EXPECT_EQ(outcome.status, 2) << testing::PrintToString(arguments);
  }
}

}  // namespace
}  // namespace harness
