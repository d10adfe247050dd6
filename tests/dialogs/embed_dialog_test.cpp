/*
 * Drives the dialog that embeds, updates and removes a search index in a PDF, and then checks the
 * file it leaves. Manage opens the dialog on pdf_ and runs a script of user actions against it;
 * code that touches widgets or the document from such a script goes through OnGtkThread. After the
 * dialog has closed, SourceOfHits searches the file in a separate process to learn whether an
 * index is really in it. HeldEmbedDialogTest adds a gate that keeps a job waiting while the user
 * acts.
 */
#include "shell/dialogs/embed_dialog.h"

#include <atomic>
#include <fstream>
#include <set>

#include "host/api/notifications.h"
#include "host/api/viewer.h"
#include "host/ui/commands.h"
#include "host/ui/loop/event_loop.h"
#include "host/ui/windows/dialog.h"
#include "tests/dialogs/support/dialog_test.h"
#include "tests/harness/process.h"
#include "tests/harness/test_pdf.h"

namespace quelvix {
namespace {

using harness::OnGtkThread;
using harness::TestPdf;
using testing::HasSubstr;

constexpr char kNoIndex[] = "The document does not contain an embedded index.";
constexpr char kValidIndex[] = "The document contains a valid embedded index.";

// Call this while a dialog is in front and holds the item, since both lookups are dereferenced.
plenavo::Item& ItemNamed(const char* id) {
  return *plenavo::FrontDialog()->Root().Find(ItemId(id));
}

class EmbedDialogTest : public harness::DialogTest {
 protected:
  EmbedDialogTest() { LoadPlugin(); }

  // The dialog has to clear its global pointer on closing, whichever way the script closed it.
  void Manage(const std::function<void()>& script) const {
    Drive([this] { plenavo::ManageEmbeddedIndex(pdf_); }, script);
    EXPECT_EQ(embedIndexMainDialog, nullptr);
  }

  // In the expected texts round brackets stand for a disabled button and a star for the one that
  // Return would press. Without an index that is Embed, while Remove and Update are disabled.
  void SeesNoIndex(const std::string& status) const {
    user_.Sees({kNoIndex, "[Embed Index...]*", "(Remove Index...)", "(Update Index...)", status,
                "(Stop)", "[OK]"});
  }

  void SeesIndex(const std::string& statusLine, const std::string& status) const {
    user_.Sees({statusLine, "(Embed Index...)", "[Remove Index...]*", "[Update Index...]", status,
                "(Stop)", "[OK]"});
  }

  // The JSON names where the hit came from: "index" for the embedded index, "pages" for the text
  // of the pages. Without --no-cache an earlier search could answer in place of the file.
  std::string SourceOfHits() const {
    return harness::RunPlenavo({"search", "--json", "--first", "--no-cache", "tide", pdf_}).out;
  }

  const std::filesystem::path pdf_ = PathOf("manual.pdf");
  const harness::User user_{"Manage Embedded Index"};
};

TEST_F(EmbedDialogTest, EmbedsUpdatesAndRemovesAnIndex) {
  // Forty pages give the progress bar enough steps for the count of painted fractions below.
  TestPdf(std::vector<std::string>(40, "tide and moon")).Write(pdf_);
  const uintmax_t original = std::filesystem::file_size(pdf_);
  // Declared outside the script because the handler writes to it as long as the dialog lives.
  std::set<double> painted;
  Manage([&] {
    SeesNoIndex("Ready");
    OnGtkThread([&] {
      // Returning false lets the bar's own drawing run after the fraction is noted.
      const auto note = [](GtkProgressBar* bar, GdkEvent*, std::set<double>* all) -> gboolean {
        all->insert(gtk_progress_bar_get_fraction(bar));
        return false;
      };
      plenavo::Connect(ItemNamed("M011").widget, "expose-event", note, &painted);
    });
    user_.Press({"Return"});
    SeesIndex(kValidIndex, "Index has been embedded.");
    user_.Sees({"100 %"});
    user_.Press({"Escape"});
  });
  // More than 10 different fractions between a quarter and three quarters prove that the bar was
  // repainted during the job and did not jump from start to end.
  EXPECT_GT(std::distance(painted.upper_bound(0.25), painted.lower_bound(0.75)), 10);
  EXPECT_THAT(SourceOfHits(), HasSubstr("\"index\""));
  // Measured before the update below, which changes the file again.
  const uintmax_t indexSize = std::filesystem::file_size(pdf_) - original;

  Manage([&] {
    SeesIndex(kValidIndex, "Ready");
    user_.Press({"alt+u"});
    SeesIndex(kValidIndex, "Index has been embedded.");
    user_.Click("[Remove Index...]");
    Dismiss("The embedded index has been successfully removed.…");
    SeesNoIndex("Ready");
    user_.HitCloseBox();
    // Answering No discards the removal but not the update, which was already in the file. The
    // search after this session therefore still finds the index.
    Dismiss("Do you want to save the changes to manual.pdf before closing?", "[No]");
  });
  EXPECT_THAT(SourceOfHits(), HasSubstr("\"index\""));

  Manage([&] {
    user_.Click("[Remove Index...]");
    Dismiss("The embedded index has been successfully removed.…");
    user_.Click("[OK]");
    Dismiss("Do you want to save the changes…", "[Yes]");
  });
  EXPECT_THAT(SourceOfHits(), HasSubstr("\"pages\""));
  // The removed index is gone from the file, not left behind it.
  EXPECT_LT(std::filesystem::file_size(pdf_), original + indexSize / 2);
}

// The removal takes away only the index's own update: what another program appended after it, as
// one that signs the file does, stays byte for byte.
TEST_F(EmbedDialogTest, RemovingAnIndexKeepsWhatAnotherProgramAppendedAfterIt) {
  TestPdf({"tide"}).Write(pdf_);
  ASSERT_EQ(harness::RunPlenavo({"embed", pdf_}).status, 0);
  const std::string theirs = harness::UpdatedElsewhere(harness::ReadFile(pdf_));
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // the dialog opens it.
  std::ofstream(pdf_, std::ios::binary) << theirs;
  Manage([&] {
    SeesIndex(kValidIndex, "Ready");
    user_.Click("[Remove Index...]");
    Dismiss("The embedded index has been successfully removed.…");
    user_.Click("[OK]");
    Dismiss("Do you want to save the changes…", "[Yes]");
  });
  // The removal may add to the file but must not alter a byte of what was there, or a signature
  // over those bytes would break.
  EXPECT_TRUE(harness::ReadFile(pdf_).starts_with(theirs));
  EXPECT_EQ(harness::RunProgram({"qpdf", "--check", pdf_}).status, 0);
  EXPECT_THAT(SourceOfHits(), HasSubstr("\"pages\""));
}

class HeldEmbedDialogTest : public EmbedDialogTest {
 protected:
  // However fast a job is, from now on it waits while indexing for the user to have a turn.
  static void HoldJobs() {
    // The gate is static and the test before may have left it open, so it is shut again here.
    mayGoOn = false;
    host::AddIdleProc(HoldJob, nullptr, 0);
  }

  static void LetJobGoOn() {
    OnGtkThread([] { mayGoOn = true; });
  }

 private:
  static void HoldJob(void*) {
    // Without a front dialog ItemNamed has nothing to search, so that is tested first. The status
    // text limits the wait to a running job; at other times the procedure returns at once.
    if (plenavo::FrontDialog() && ItemNamed("M001").Text() == "Indexing...") {
      plenavo::WaitUntil([] { return mayGoOn.load(); });
    }
  }

  static inline std::atomic<bool> mayGoOn = false;
};

TEST_F(HeldEmbedDialogTest, OnlyStopEndsAJobAndLeavesTheFileAsItWas) {
  const std::string before = harness::ReadFile(TestPdf({"tide", "moon"}).Write(pdf_));
  HoldJobs();
  Manage([&] {
    user_.Click("[Embed Index...]");
    user_.Sees({"(Embed Index...)", "(Remove Index...)", "(Update Index...)", "Indexing...", "20 %",
                "[Stop]*", "(OK)"});
    // The line about the index is hidden while a job runs.
    EXPECT_FALSE(user_.CanSee(kNoIndex));
    // Neither Escape nor the close box may end the job or the dialog: the Stop button is still
    // there to be clicked afterwards.
    user_.Press({"Escape"});
    user_.HitCloseBox();
    user_.Click("[Stop]");
    // The gate opens after Stop has been clicked. Opened sooner, a short job could finish before
    // the click.
    LetJobGoOn();
    SeesNoIndex("Ready");
    user_.Click("[OK]");
  });
  EXPECT_EQ(harness::ReadFile(pdf_), before);
}

TEST_F(HeldEmbedDialogTest, StoppingAnUpdateKeepsTheOldIndex) {
  TestPdf(std::vector<std::string>(3, "tide and moon")).Write(pdf_);
  Manage([&] {
    user_.Click("[Embed Index...]");
    SeesIndex(kValidIndex, "Index has been embedded.");
    user_.Click("[OK]");
  });
  const std::string before = harness::ReadFile(pdf_);

  // Set up after the first session, so that the embedding there runs without a wait.
  HoldJobs();
  Manage([&] {
    user_.Click("[Update Index...]");
    user_.Sees({"Indexing...", "[Stop]*"});
    user_.Click("[Stop]");
    LetJobGoOn();
    SeesIndex(kValidIndex, "Ready");
    user_.Click("[OK]");
  });
  EXPECT_EQ(harness::ReadFile(pdf_), before);
  EXPECT_THAT(SourceOfHits(), HasSubstr("\"index\""));
}

TEST_F(EmbedDialogTest, UpdatesAStaleIndex) {
  // The catalog claims an index made for the modification id "old", which is not the document's,
  // so the index counts as out of date.
  TestPdf({"tide"}).Catalog("/PieceInfo << /SearchIndex << /ModID (old) >> >>").Write(pdf_);
  Manage([&] {
    SeesIndex("The document contains an embedded index that needs to be updated.", "Ready");
    user_.Click("[Update Index...]");
    SeesIndex(kValidIndex, "Index has been embedded.");
    user_.Press({"alt+o"});
  });
  EXPECT_THAT(SourceOfHits(), HasSubstr("\"index\""));
}

TEST_F(EmbedDialogTest, TurnsAwayRestrictedDocumentsAndForms) {
  // A restricted document is known on opening, so the buttons are disabled from the start and
  // Return falls to OK.
  TestPdf({"tide"}).Encrypt("", false).Write(pdf_);
  Manage([&] {
    user_.Sees({kNoIndex, "(Embed Index...)", "(Remove Index...)", "(Update Index...)", "[OK]*"});
    user_.Press({"Return"});
  });

  TestPdf({"tide"}).FormField("name", "Ripley").Write(pdf_);
  Manage([&] {
    // A form is noticed later: the button can be clicked, and the refusal comes as a message.
    user_.Click("[Embed Index...]");
    Dismiss("A search index can not be embedded in this document because this document contains…");
    SeesNoIndex("Ready");
    user_.Click("[OK]");
  });

  // Whatever changes it allows, a certification would not survive an index.
  TestPdf({"tide"}).Certification(2).Write(pdf_);
  const std::string certified = harness::ReadFile(pdf_);
  Manage([&] {
    user_.Sees({kNoIndex, "(Embed Index...)", "(Remove Index...)", "(Update Index...)",
                "A search index can not be embedded in this document because this document is "
                "certified, and a change would break its certification.",
                "[OK]*"});
    user_.Press({"Return"});
  });
  EXPECT_EQ(harness::ReadFile(pdf_), certified);
}

// Damage that shows only as the index is built, here in an attachment, is asked about as damage
// seen at once is: the file is written anew only with the user's leave.
TEST_F(EmbedDialogTest, AsksBeforeWritingAnewAFileWhoseDamageShowedLate) {
  const std::string late = harness::WithALateEntry(
      TestPdf({"tide"}).Attach("inner.pdf", "late inner").Bytes(), "late inner");
  for (const char* answer : {"[No]", "[Yes]"}) {
    SCOPED_TRACE(answer);
    // Both rounds start from the same damaged bytes, as Yes rewrites the file.
    WriteFile("manual.pdf", late);
    Manage([&] {
      SeesNoIndex("Ready");
      user_.Click("[Embed Index...]");
      Dismiss("The PDF document needs to be saved before…", answer);
      if (answer == std::string("[No]")) {
        SeesNoIndex("Ready");
      } else {
        Dismiss("Indexing Process has skipped 1 files…");
        SeesIndex(kValidIndex, "Index has been embedded.");
      }
      user_.Click("[OK]");
    });
    // No must leave the file byte for byte, and Yes must change it, so the two comparisons have to
    // agree. The answer is compared as a string because comparing two char pointers would compare
    // addresses.
    EXPECT_EQ(harness::ReadFile(pdf_) == late, answer == std::string("[No]"));
  }
}

TEST_F(EmbedDialogTest, AChangedDocumentMustBeSavedFirst) {
  TestPdf({"tide"}).Write(pdf_);
  const auto changeAndEmbed = [&](const char* answer) {
    SeesNoIndex("Ready");
    // Marks the open document as changed without touching its content, which is enough for the
    // dialog to ask.
    OnGtkThread(
        [] { host::AddDocumentFlags(host::DocumentOf(host::ActiveViewerDoc()), kDocNeedsSave); });
    user_.Click("[Embed Index...]");
    Dismiss("The PDF document needs to be saved before…", answer);
  };
  Manage([&] {
    changeAndEmbed("[No]");
    // Answering No closes the dialog unasked, and the flag set above then brings up the usual
    // question about saving.
    user_.SeesItClose();
    Dismiss("Do you want to save the changes…", "[No]");
  });
  Manage([&] {
    changeAndEmbed("[Yes]");
    SeesIndex(kValidIndex, "Index has been embedded.");
    // No question follows, for embedding has saved the document.
    user_.Click("[OK]");
  });
}

TEST_F(EmbedDialogTest, SaysHowManyDocumentsTheIndexLeftOut) {
  // The attachment cannot be read as a PDF. It is skipped and counted, and the rest of the
  // document is indexed all the same.
  TestPdf({"tide"}).Attach("broken.pdf", "no PDF").Write(pdf_);
  Manage([&] {
    user_.Click("[Embed Index...]");
    Dismiss("Indexing Process has skipped 1 files because…");
    SeesIndex(kValidIndex, "Index has been embedded.");
    user_.Click("[OK]");
  });
}

TEST_F(EmbedDialogTest, AJobThatCannotStartIsReported) {
  TestPdf({"tide"}).Write(pdf_);
  Manage([&] {
    SeesNoIndex("Ready");
    // A plain file takes the place of the tmp folder, so nothing can be created in it. This is
    // done once the dialog is up, so that the job fails and not the opening.
    std::filesystem::remove_all(PathOf("tmp"));
    WriteFile("tmp", "no folder");
    user_.Click("[Embed Index...]");
    Dismiss("A search index could not be embedded in this document because an error has occurred.");
    SeesNoIndex("Ready");
    user_.Click("[OK]");
  });
}

TEST_F(EmbedDialogTest, TheLogAndTheCounterAppearWhenUsedAndTheLogStaysShort) {
  TestPdf({"tide"}).Write(pdf_);
  Manage([&] {
    SeesNoIndex("Ready");
    EXPECT_FALSE(user_.CanSee("Doc Count:"));
    OnGtkThread([] {
      embedIndexMainDialog->UpdateFileCount(3, 12);
      embedIndexMainDialog->AddStatusMsg(CHXText::FromUtf8(std::string(4499, 'x')).get());
      embedIndexMainDialog->AddStatusMsg(IDS_ERROR, 7);
    });
    // The first message and its line end make 4500 characters, of which the last 2000 stay: 1999
    // times x and the line end. The second message follows in full.
    user_.Sees({"Doc Count:", "3 of 12", std::string(1999, 'x') + "\nError : 7\n"});
    user_.Press({"Escape"});
  });
}

}  // namespace
}  // namespace quelvix
