// What the README and examples/ show is what happens.

#include "host/files/special_folders.h"
#include "tests/cli/command_test.h"

namespace harness {
namespace {

using Examples = FolderTest;

TEST_F(Examples, TheReadmeShowsTheRealOutputOfItsFirstCommand) {
  std::filesystem::current_path(QUELVIX_SOURCE_FOLDER);
  const Outcome outcome = Search({"spring tide", "examples"});
  ASSERT_EQ(outcome.status, 0);
  EXPECT_THAT(ReadFile("README.md"),
              testing::HasSubstr("$ scripts/run search \"spring tide\" examples\n" + outcome.out));
}

TEST_F(Examples, TheEngineWorksByItself) {
  const Outcome outcome = RunProgram({plenavo::ApplicationFolder() / "bin" / "engine_example",
                                      PathOf("sayings.idx"), R"("the sea" | (tide ! time))"});
  EXPECT_THAT(outcome.out, testing::EndsWith("record 2, word 3: a rising tide lifts all boats\n"
                                             "record 4, word 5: all rivers run to the sea\n"));
  EXPECT_EQ(outcome.status, 0);
}

// A term that is too long has no message of its own, and the default one says that all is well.
TEST_F(Examples, TheEngineExampleNamesTheCodeOfAFailure) {
  const Outcome outcome = RunProgram({plenavo::ApplicationFolder() / "bin" / "engine_example",
                                      PathOf("sayings.idx"), std::string(300, 'a')});
  EXPECT_THAT(outcome.err, testing::StartsWith("error -49: "));
  EXPECT_EQ(outcome.status, 1);
}

}  // namespace
}  // namespace harness
