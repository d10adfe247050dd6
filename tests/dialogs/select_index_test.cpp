/*
 * Tests the dialog that chooses which indexes are searched. MakeIndex creates index files and List
 * puts entries into the stored list directly, before Drive opens the dialog and runs a script of
 * user actions. Stored then reads the list back, which shows whether OK wrote the changes or
 * Cancel dropped them. The rows seen in the dialog and the flags stored are checked apart, because
 * the dialog finds out for itself whether an index file is usable.
 */
#include <filesystem>

#include "common/registry/cab_calls.h"
#include "host/api/cabinets.h"
#include "host/ui/commands.h"
#include "tests/dialogs/support/dialog_test.h"
#include "tests/harness/test_index.h"
#include "tests/harness/test_pdf.h"

namespace quelvix {
namespace {

namespace fs = std::filesystem;
using harness::TestPdf;
using harness::User;
using testing::ElementsAre;

// A click this far into a row lands on the title and selects the row; a click without the offset
// hits the tick box and toggles it.
constexpr int kToTitleColumn = 60;

class SelectIndexTest : public harness::DialogTest {
 protected:
  SelectIndexTest() { LoadPlugin(); }

  void MakeIndex(const std::string& name) const {
    // The attachment inside the second PDF makes three documents of two files, which the
    // information window shows as "3 and 1 attachments".
    const TestPdf carrier = TestPdf({"moon"}).Attach("inner.pdf", TestPdf({"sun"}).Bytes());
    harness::MakeIndex(PathOf(name), {TestPdf({"tide"}).Write(PathOf("pdfs/a.pdf")),
                                      carrier.Write(PathOf("pdfs/b.pdf"))});
  }

  // The entry is stored as available whether or not the file exists, so a test can list an index
  // that is missing.
  void List(const std::string& title, const std::string& name, bool checked) const {
    CCabCalls::AddIndexToIndexInfo(CHXText::FromUtf8(title),
                                   CHXPathName(PathOf(name).c_str(), false),
                                   {.available = true, .checked = checked});
  }

  // Each index as its file's name and its two flags.
  static std::vector<std::string> Stored() {
    const IndexList list = CCabCalls::GetIndexInfo();
    std::vector<std::string> stored;
    for (size_t i = 0; i < list.paths.size(); ++i) {
      // The lists run in parallel. Using at() makes a flag list shorter than the paths throw
      // instead of reading past its end.
      stored.push_back(list.paths[i].getFilename() + (list.checked.at(i) ? " checked" : "") +
                       (list.available.at(i) ? " available" : ""));
    }
    return stored;
  }

  std::string Row(const std::string& icon, const std::string& title,
                  const std::string& name) const {
    return icon + " | " + title + " | " + PathOf(name).string();
  }

  void Add(const std::string& name) const {
    const User chooser("Open Index File");
    user_.Press({"alt+a"});
    chooser.Click(name + "…");
    // Waits until the file is selected before opening it, and below until the chooser is gone, so
    // that later input goes to the main dialog.
    chooser.Sees({name + "…*"});
    chooser.Click("[Open]");
    chooser.SeesItClose();
  }

  const User user_{"Index selection"};
  const User info_{"Index information"};
};

TEST_F(SelectIndexTest, AddsAnIndexUnticksItAndShowsItsFacts) {
  MakeIndex("R&D.pdx");
  Drive(plenavo::SelectIndexes, [&] {
    user_.Sees({"Select which indexes will be searched:", "[Add]", "(Remove)", "(Info...)"});
    Add("R&D.pdx");
    user_.Sees({Row("[x]", "SearchEmbdIndex", "R&D.pdx"), "[Add]*"});

    // Selecting the row enables Remove and Info; the tick stays until the click on the box below.
    user_.Click("[x]…", kToTitleColumn);
    user_.Sees({"[x]…*", "[Remove]", "[Info...]"});
    user_.Click("[x]…");
    user_.Sees({"[ ]…*"});

    user_.Click("[Info...]");
    info_.Sees({"Title :", "<SearchEmbdIndex>", "Description :", "Temporary Index File…",
                PathOf("R&D.pdx"), "Documents :", "3 and 1 attachments", "Not Loaded", "[Close]"});
    EXPECT_FALSE(info_.CanSee("Unavailable"));
    // The placeholder for the number of attachments must have been filled in.
    EXPECT_FALSE(info_.CanSee(" and %1…"));
    info_.Press({"Escape"});
    info_.SeesItClose();
    user_.Sees({"[Info...]*"});
    user_.Click("[OK]");
  });
  EXPECT_THAT(Stored(), ElementsAre("R&D.pdx available"));
}

TEST_F(SelectIndexTest, CancelDropsTheChangesAndOkKeepsThem) {
  MakeIndex("a.pdx");
  MakeIndex("b.pdx");
  List("Lost", "lost.pdx", true);
  List("First", "a.pdx", true);
  List("Second", "b.pdx", false);
  // Both sessions run the same steps. The second finds the same rows at its start only because
  // Escape dropped the changes of the first.
  const auto change = [&] {
    user_.Sees({Row("(x)", "Lost", "lost.pdx"), Row("[x]", "First", "a.pdx") + '*',
                Row("[ ]", "Second", "b.pdx")});
    // Removes "First", the row selected on opening. Nothing is selected afterwards, so Remove is
    // disabled.
    user_.Press({"alt+r"});
    user_.Sees({"[Add]*", "(Remove)"});
    user_.Click("[ ] | Second…", kToTitleColumn);
    user_.Press({"space"});
    user_.Sees({"[x] | Second…*"});
  };

  Drive(plenavo::SelectIndexes, [&] {
    change();
    user_.Press({"Escape"});
  });
  // The missing file is still stored as available, since Cancel writes nothing, not even what the
  // dialog learned about it.
  EXPECT_THAT(Stored(), ElementsAre("lost.pdx checked available", "a.pdx checked available",
                                    "b.pdx available"));

  Drive(plenavo::SelectIndexes, [&] {
    change();
    user_.Click("(x) | Lost…");
    user_.Sees({"(x) | Lost…*"});
    user_.Press({"alt+i"});
    info_.Sees({"<Unavailable>", "Unavailable", PathOf("lost.pdx"), "Unavailable", "Unavailable",
                "Unavailable", "Status :", "Unavailable"});
    info_.Press({"Return"});
    info_.SeesItClose();
    user_.Click("(x) | Lost…");
    user_.Press({"Return"});
  });
  // OK also stores that the file is missing: it keeps its tick but loses the available flag.
  EXPECT_THAT(Stored(), ElementsAre("lost.pdx checked", "b.pdx checked available"));
}

TEST_F(SelectIndexTest, SaysWhyAnIndexCannotBeAddedOrSearched) {
  const size_t folderLength = PathOf("").string().size();
  // With the folder and the four characters of the extension this path has exactly 224 characters,
  // the first length refused. The next one has 223, the last allowed.
  const std::string longName = std::string(224 - folderLength - 4, 'l') + ".pdx";
  const std::string longestName = std::string(223 - folderLength - 4, 'k') + ".PDX";
  MakeIndex("a.pdx");
  List("First", "a.pdx", true);
  // The source is a relative path, so the test folder must be the working directory.
  fs::copy_file("a.pdx", longName);
  fs::copy_file("a.pdx", longestName);
  WriteFile("other.pdx", "no index");

  Drive(plenavo::SelectIndexes, [&] {
    Add("a.pdx");
    Dismiss("Index " + PathOf("a.pdx").string() + " is already selected");
    Add("other.pdx");
    Dismiss("The index file is incompatible with this version of Plenavo");
    Add(longName);
    Dismiss(
        "The index could not be loaded because the pathname is too long. Please rename this index "
        "or move it to other location so that the total pathname is less than 224 characters, and "
        "try opening again.");
    Add(longestName);
    Dismiss("The index for this file does not exist.…");
    // The path of 223 characters passes the check on length, and its upper-case extension is
    // accepted. The entry is added in spite of the message, but neither ticked nor available.
    user_.Sees({"[x] | First…", Row("( )", "SearchEmbdIndex", longestName)});
    user_.Click("[OK]");
  });
  EXPECT_THAT(Stored(), ElementsAre("a.pdx checked available", longestName));
}

TEST_F(SelectIndexTest, OkLeavesADamagedListAloneUnlessTheUserChangedIt) {
  List("First", "a.pdx", true);
  const HXCab stored = host::CopyPreferenceCab("Search", "Indexes");
  // Taking out one of the parallel lists makes the stored entry inconsistent. The dialog then
  // opens with nothing selected.
  host::RemoveCabEntry(stored, "Names");
  host::PutPreferenceCab("Search", "Indexes", stored);

  Drive(plenavo::SelectIndexes, [&] {
    user_.Sees({"(Remove)"});
    user_.Click("[OK]");
  });
  // The paths and flags are still there, since OK without a change does not overwrite the damaged
  // list with an empty one.
  EXPECT_THAT(Stored(), ElementsAre("a.pdx checked available"));

  MakeIndex("b.pdx");
  Drive(plenavo::SelectIndexes, [&] {
    Add("b.pdx");
    user_.Click("[OK]");
  });
  // After a change the dialog's own list replaces the damaged one, so just the added index
  // remains.
  EXPECT_THAT(Stored(), ElementsAre("b.pdx checked available"));
}

}  // namespace
}  // namespace quelvix
