// The real shared library in the real host.

#include <gmock/gmock.h>

#include <sstream>

#include "host/api/search.h"
#include "host/core/atoms.h"
#include "host/core/errors.h"
#include "host/core/idle.h"
#include "host/core/notifications.h"
#include "host/core/tables.h"
#include "tests/harness/host_test.h"
#include "tests/harness/process.h"

namespace plenavo {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// Loads the installed plugin into the test host and checks the outcome through the host's tables,
// the search calls and the files it leaves. Tests that change the table set do so before calling
// LoadFailure, because loading is when the plugin meets those tables. LoadFailure turns a thrown
// error into its text and a clean load into an empty string, so one comparison covers both. The
// Installation tests at the end load nothing in process and run external programs instead.
class Loading : public harness::HostTest {
 protected:
  std::string LoadFailure() {
    const auto error = Try([this] { application_->LoadPlugin(); });
    return error ? error->what() : "";
  }
};

TEST_F(Loading, GoesFromSetUpToQuitAndThenAnswersNothing) {
  ASSERT_EQ(LoadFailure(), "");
  IdleUntilQuiet();
  EXPECT_EQ(search::PreferredMaxDocs(), 500);
  EXPECT_EQ(search::CountIndexList(search::GetIndexList()), 0);
  EXPECT_FALSE(search::IsLegacySearchAvailable());
  EXPECT_EQ(host::FindTable(Intern("Search"), 1), nullptr);
  EXPECT_TRUE(std::filesystem::is_directory(PathOf("cache/plenavo/Search")));

  // Everything below depends on the quit notice coming after a successful load: the same
  // GetIndexList that gave an empty list above must now give null.
  Notify(host::kAppWillQuit);
  EXPECT_FALSE(RunIdleProcs());
  EXPECT_EQ(search::GetIndexList(), nullptr);
  EXPECT_EQ(search::InActiveIndexes(nullptr, nullptr, nullptr), kNothingQueued);
  EXPECT_EQ(CountErrorFrames(), 0);
}

TEST_F(Loading, NamesATableThatIsMissingAtSetUp) {
  WithdrawTable("PDSRead");
  EXPECT_THAT(LoadFailure(), HasSubstr("\"PDSRead\" is missing"));
}

TEST_F(Loading, NamesATableThatIsMissingAtImport) {
  WithdrawTable("UnixPrivate");
  EXPECT_THAT(LoadFailure(), HasSubstr("\"UnixPrivate\" is missing"));
}

TEST_F(Loading, NamesATableThatIsTooOld) {
  // 0x50001 is below 0x60000, so the load fails, and the message must give both the table's name
  // and the required version.
  ServeTable(host::kPDFEditRead, 0x50001);
  EXPECT_THAT(LoadFailure(), AllOf(HasSubstr("\"PDFEditRead\""), HasSubstr("0x60000")));
}

TEST_F(Loading, StepsAsideForAnotherPluginThatServesTheSameTable) {
  ServeTable(host::kSearch, 0);
  ASSERT_EQ(LoadFailure(), "");
  ASSERT_NE(host::FindTable(Intern("$Search"), 0), nullptr);
  EXPECT_EQ(host::FindTable(Intern("$QuelvixPrivate"), 0), nullptr);
}

using Installation = harness::FolderTest;

TEST_F(Installation, TheLibraryExportsOnlyItsEntryAndItsResources) {
  // With -j, nm prints bare names, so splitting on whitespace yields one symbol per string.
  std::istringstream symbols(
      harness::RunProgram({"nm", "-D", "--defined-only", "-j", Application::InstalledPlugin()})
          .out);
  std::vector<std::string> names;
  for (std::string name; symbols >> name;) {
    // Symbols with this prefix are dropped first because the match below is exact: one extra or
    // absent name fails it, though order is free.
    if (!name.starts_with("_RefValue")) names.push_back(name);
  }
  EXPECT_THAT(
      names, testing::UnorderedElementsAre("PlugInMain", "_localFindResource", "_localLoadResource",
                                           "_localSizeOfResource", "_enumResourcesInType"));
}

TEST_F(Installation, TheProgramFindsThePluginThroughALinkOrSaysThatItIsMissing) {
  const std::filesystem::path program = harness::Plenavo({})[0];
  std::filesystem::create_symlink(program, PathOf("link"));
  EXPECT_EQ(harness::RunProgram({PathOf("link"), "indexes"}).status, 0);

  // Unlike the link, a copy has no path back to the real installation. Run from tmp/plenavo, it
  // looks in the sibling lib folder, finds no library there and must exit with 2.
  std::filesystem::copy_file(program, PathOf("tmp/plenavo"));
  const harness::Outcome outcome = harness::RunProgram({PathOf("tmp/plenavo"), "indexes"});
  EXPECT_THAT(outcome.err, HasSubstr(PathOf("lib/Quelvix.so").string()));
  EXPECT_EQ(outcome.status, 2);
}

}  // namespace
}  // namespace plenavo
