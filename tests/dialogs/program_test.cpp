// `plenavo dialog` as a person starts it.

#include <gmock/gmock.h>

#include <csignal>

#include "tests/dialogs/support/display.h"
#include "tests/harness/host_test.h"
#include "tests/harness/test_pdf.h"

namespace harness {
namespace {

using testing::HasSubstr;

class DialogProgramTest : public FolderTest {
 protected:
  // Waits for a visible window whose title matches the pattern, then focuses it. Window 0 makes
  // xdotool type into whatever has the focus instead of sending events to the window found, so the
  // focus must be set first.
  static void PressIn(const std::string& title, const std::vector<std::string>& keys) {
    std::vector<std::string> command = {"search",      "--sync", "--onlyvisible", "--name", title,
                                        "windowfocus", "key",    "--window",      "0"};
    command.insert(command.end(), keys.begin(), keys.end());
    Xdotool(command);
  }
};

TEST_F(DialogProgramTest, SaysSoWhenThereIsNoDisplay) {
  // The program inherits this environment, so it starts without a display.
  unsetenv("DISPLAY");
  const Outcome outcome = RunPlenavo({"dialog", "indexes"});
  EXPECT_EQ(outcome.status, 2);
  EXPECT_THAT(outcome.err, HasSubstr("display"));
}

TEST_F(DialogProgramTest, NamesAFileThatItCannotOpen) {
  const Display display;
  const Outcome outcome = RunPlenavo({"dialog", "embed", WriteFile("notes.pdf", "no PDF")});
  EXPECT_EQ(outcome.status, 2);
  EXPECT_THAT(outcome.err, HasSubstr("notes.pdf: "));
}

TEST_F(DialogProgramTest, PreferencesSurviveARestart) {
  // Declared before the program so that it is destroyed after it.
  const Display display;
  const auto pdf = TestPdf({"résumé"}).Write(PathOf("a.pdf"));
  // The same keys clear the box, and then tick it again.
  for (const int searchStatus : {1, 0}) {
    Process program(Plenavo({"dialog", "preferences"}));
    PressIn("^Preferences$", {"alt+d", "Return"});
    const Outcome outcome = program.Wait();
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    // Status 1 means that nothing was found. The first round stops ignoring diacritics, so
    // "resume" no longer matches "résumé"; the second brings the match back.
    EXPECT_EQ(RunPlenavo({"search", "--no-cache", "resume", pdf}).status, searchStatus);
  }
}

TEST_F(DialogProgramTest, ASignalClosesTheWindowAndLeavesNothingBehind) {
  const Display display;
  Process program(Plenavo({"dialog", "indexes"}));
  // The key itself does not matter. Waiting for the window ensures that the signal arrives while
  // the dialog is open.
  PressIn("^Index selection$", {"Tab"});
  program.Signal(SIGINT);
  EXPECT_EQ(program.Wait().status, 128 + SIGINT);
  EXPECT_THAT(ListTree(PathOf("tmp")), testing::IsEmpty());
}

}  // namespace
}  // namespace harness
