/*
 * Checks how the plugin reacts when the host reports a document being opened, saved or changed.
 * The tests trigger events with calls such as OpenInViewer, SaveViewerDoc and NotifyObjectChange,
 * then read the outcome from the recorded alerts, the indexes offered to the search window, or the
 * state of a cached or embedded index. Replies to alerts are queued in answers_ before the event
 * that raises them. Embedding and background indexing advance through IdleUntil and
 * IdleUntilQuiet, so a test has to call these before it relies on finished work.
 */
#include "host/core/notifications.h"

#include <gmock/gmock.h>

#include "common/documents/attachments.h"
#include "common/documents/document_facts.h"
#include "host/core/idle.h"
#include "host/viewer/interface.h"
#include "host/viewer/viewer_documents.h"
#include "indexing/background/background_indexer.h"
#include "indexing/embedding/embed_index.h"
#include "tests/harness/plugin_test.h"
#include "tests/harness/test_index.h"
#include "tests/harness/test_pdf.h"

namespace quelvix {
namespace {

namespace fs = std::filesystem;
using harness::TestPdf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Replies to the question about an associated index, whose first button is "Load".
constexpr int32_t kLoad = 1;
constexpr int32_t kCancel = 2;

CHXPathName HostPath(const fs::path& path) { return CHXPathName(path.c_str(), false); }

QVDoc Show(const fs::path& pdf) {
  // The temporary host path lives until the whole expression ends, so the raw handle stays valid
  // for the call.
  return host::OpenInViewer(HostPath(pdf).get(), nullptr, nullptr, nullptr);
}

class AssociatedIndexTest : public harness::PluginTest {
 protected:
  // The member initialisers have run by now, so first_ and second_ hold their paths although they
  // are declared further down.
  AssociatedIndexTest() {
    const fs::path pdf = TestPdf({"word"}).Write(PathOf("indexed.pdf"));
    for (const fs::path& index : {first_, second_}) harness::MakeIndex(index, {pdf});
  }

  // Opens a document that names `index`, and forgets what earlier ones caused.
  void OpenNaming(const std::string& index) {
    // Earlier documents go first, because the same docs/a.pdf is written anew below. Clearing
    // after that also drops whatever the closing recorded, so both lists then describe this one
    // opening.
    plenavo::CloseViewerDocs();
    alerts_.clear();
    offered_.clear();
    Show(TestPdf({"page"}).AssociatedIndex(index).Write(PathOf("docs/a.pdf")));
  }

  const fs::path first_ = PathOf("first.pdx");
  const fs::path second_ = PathOf("second.pdx");
  // A reference to the window's own list, so clearing it here empties the window's record too.
  std::vector<std::string>& offered_ = plenavo::TheSearchWindow().offeredIndexes;
};

TEST_F(AssociatedIndexTest, IsOfferedOnlyWhenTheUserAgreesEachTime) {
  answers_ = {{kLoad}, {kCancel}};
  OpenNaming("../first.pdx");
  ASSERT_EQ(alerts_.size(), 1);
  // "../first.pdx" is resolved against docs, the folder of the document, and the question shows
  // the full path.
  EXPECT_THAT(alerts_[0].message, HasSubstr("Tabulon Index " + first_.string() + ". If you trust"));
  EXPECT_THAT(alerts_[0].buttons, ElementsAre("Load", testing::_));
  EXPECT_EQ(alerts_[0].checkBox, "&Don't ask me again for this index.");
  EXPECT_THAT(offered_, ElementsAre(first_));

  // The first answer came without a tick, so the same index is asked about again, and Cancel keeps
  // it from being offered.
  OpenNaming(first_);
  EXPECT_EQ(alerts_.size(), 1);
  EXPECT_THAT(offered_, IsEmpty());
}

// Both answers are ticked: Load for the first index, Cancel for the second. Later openings follow
// them without an alert.
TEST_F(AssociatedIndexTest, TickedAnswersHoldForTheirLocationsUntilTheHostForgetsThem) {
  answers_ = {{kLoad, true}, {kCancel, true}};
  OpenNaming(first_);
  OpenNaming(second_);

  // The answer was given for the absolute path, yet it holds for the relative spelling, because it
  // belongs to the location and not to the text in the document.
  OpenNaming("../first.pdx");
  EXPECT_THAT(alerts_, IsEmpty());
  EXPECT_THAT(offered_, ElementsAre(first_));
  OpenNaming(second_);
  EXPECT_THAT(alerts_, IsEmpty());
  EXPECT_THAT(offered_, IsEmpty());

  // Storing 0 under this name discards the answers for both locations at once, so each index
  // brings up its question again.
  host::RememberAnswer("SearchLoadAssociatedIndex", 0);
  for (const fs::path& index : {first_, second_}) {
    OpenNaming(index);
    EXPECT_EQ(alerts_.size(), 1);
  }
}

TEST_F(AssociatedIndexTest, IsReportedMissingOrUnusableUntilTheUserHasHeardEnough) {
  OpenNaming("gone.pdx");
  ASSERT_EQ(alerts_.size(), 1);
  EXPECT_EQ(alerts_[0].title, "Search");
  EXPECT_THAT(alerts_[0].message, HasSubstr("gone.pdx) could not be located"));

  // The definition file stays in place, so the user is still asked first. Loading fails only after
  // the reply, which makes the failure the second alert.
  fs::remove(PathOf("first/index.idx"));
  answers_ = {{kLoad}, {1, true}};
  OpenNaming(first_);
  ASSERT_EQ(alerts_.size(), 2);
  EXPECT_THAT(alerts_[1].message, HasSubstr("could not load the search index"));
  EXPECT_THAT(offered_, IsEmpty());

  // The box was ticked on the loading failure, but it silences the report of an index that cannot
  // be located as well.
  OpenNaming("gone.pdx");
  EXPECT_THAT(alerts_, IsEmpty());
}

using EarlyDocumentTest = harness::LatePluginTest;

TEST_F(EarlyDocumentTest, IsLookedAtDuringInitialisationUnlessABrowserShowsIt) {
  Show(TestPdf({"a"}).AssociatedIndex("own.pdx").Write(PathOf("a.pdf")));
  // Changing the kind after the opening is early enough, since the plugin is loaded on the next
  // line and looks at the open documents then.
  Show(TestPdf({"b"}).AssociatedIndex("web.pdx").Write(PathOf("b.pdf")))->kind = kViewedInBrowser;
  LoadPlugin();
  ASSERT_EQ(alerts_.size(), 1);
  EXPECT_THAT(alerts_[0].message, HasSubstr("own.pdx"));
}

class DocumentChangeTest : public harness::PluginTest {
 protected:
  // Embedding only starts with the call and is completed by the idle loop. The path is handed back
  // so that the call can be nested in another.
  static fs::path Embed(const fs::path& pdf) {
    gpCEmbedIndexObj->EmbedIndexInPDF(HostPath(pdf));
    plenavo::IdleUntilQuiet();
    return pdf;
  }
  static EmbeddedIndexStatus StatusOf(const CHXPathName& pdf) {
    // The temporary owner keeps the document available until its status has been read.
    return CEmbedIndex::GetEmbeddedIndexStatus(TryOpenDocument(pdf).get());
  }

  // Shows a document whose one attachment has these bytes.
  void ShowCarrierOf(const std::string& bytes) {
    carrier_ = Show(TestPdf({"cover"}).Attach("a.pdf", bytes).Write(PathOf("carrier.pdf")))->doc;
    // The callback stores the path in the fixture for later calls and returns false once that path
    // is set. The carrier has a single attachment, so there is no choice to make.
    ProcessAttachments(carrier_, kAllAttachments,
                       [this](const CHXPathName& path) { return !(attached_ = path); });
  }
  // Announces a change of one dictionary key on the object that attached_ leads to. The document
  // itself is not edited, so the reaction comes from the notification alone.
  void ChangeAttachment(host::ObjectChange change, const char* key) const {
    plenavo::NotifyObjectChange(change,
                                host::AttachmentAtPath(attached_.fileSys(), attached_.get()),
                                host::AtomFromName(key));
  }
  // Announces a new name tree entry whose key is the id of the attachment. A null treeName passes
  // the root object of the document instead of a named tree.
  void AddAttachmentTo(const char* treeName) const {
    const std::string key = GetSearchAttachmentInfoCopyOfDoc(attached_, 0)->id;
    // The string object gets an explicit length, so the id does not depend on a terminating zero.
    plenavo::Notify(host::kNameTreeEntryAdded,
                    treeName ? host::NameTreeOfDocument(carrier_, host::AtomFromName(treeName))
                             : host::RootObject(host::ObjectsOfDocument(carrier_)),
                    host::NewStringObject(host::ObjectsOfDocument(carrier_), false, key.data(),
                                          static_cast<int32_t>(key.size())),
                    host::NullObject());
  }

  PDDoc carrier_ = nullptr;
  CHXPathName attached_;
};

TEST_F(DocumentChangeTest, SavingDropsTheEmbeddedIndexFromTheFile) {
  // Only the first save goes through the named procedure.
  for (const char* name : {"first.pdf", "second.pdf"}) {
    const fs::path pdf = Embed(TestPdf({"word"}).Write(PathOf(name)));
    ASSERT_EQ(StatusOf(HostPath(pdf)), EmbeddedIndexStatus::kValid);

    const QVDoc shown = Show(pdf);
    host::AddDocumentFlags(shown->doc, kDocNeedsSave | kDocIsModified);
    ASSERT_TRUE(host::SaveViewerDoc(shown));
    // The document is closed before the checks, which look at the file on disk.
    plenavo::CloseViewerDoc(shown);
    EXPECT_EQ(StatusOf(HostPath(pdf)), EmbeddedIndexStatus::kNone);
    // Searching the raw bytes shows that the index data has left the file, beyond the status no
    // longer reporting it.
    EXPECT_THAT(harness::ReadFile(pdf), testing::Not(HasSubstr("Index1File")));
  }
}

TEST_F(DocumentChangeTest, AChangedOrAddedAttachmentLosesItsCachedIndex) {
  ShowCarrierOf(TestPdf({"word"}).Bytes());
  // With kAttachmentChanged the key decides: "Desc" drops the cache and "Other" does not. With
  // kAttachmentFieldChanged even "Other" drops it. An added entry counts in the EmbeddedFiles tree
  // but not on the root object.
  const std::pair<std::function<void()>, IndexState> cases[] = {
      {[&] { ChangeAttachment(host::kAttachmentChanged, "Desc"); }, IndexState::kNone},
      {[&] { ChangeAttachment(host::kAttachmentChanged, "Other"); }, IndexState::kPresent},
      {[&] { ChangeAttachment(host::kAttachmentFieldChanged, "Other"); }, IndexState::kNone},
      {[&] { AddAttachmentTo("EmbeddedFiles"); }, IndexState::kNone},
      {[&] { AddAttachmentTo(nullptr); }, IndexState::kPresent},
  };
  for (const auto& test : cases) {
    // An earlier case may have dropped the cached index, so it is built again before each
    // notification.
    gpBackGroundIndexCreator->AddToStack(attached_);
    plenavo::IdleUntilQuiet();
    ASSERT_EQ(miHXPNGetIndexPath(attached_).state, IndexState::kPresent);
    test.first();
    // The pointer difference is the position of the case in the table, printed on failure.
    EXPECT_EQ(miHXPNGetIndexPath(attached_).state, test.second) << &test - cases;
  }
}

TEST_F(DocumentChangeTest, AChangedAttachmentIsNoLongerIndexedInTheBackground) {
  ShowCarrierOf(TestPdf({"word"}).Bytes());
  gpBackGroundIndexCreator->AddToStack(attached_);
  // Stops idling while the index is still unfinished, so the change arrives in the middle of the
  // job.
  ASSERT_TRUE(plenavo::IdleUntil(
      [&] { return miHXPNGetIndexPath(attached_).state == IndexState::kNotBuiltYet; }));
  ChangeAttachment(host::kAttachmentChanged, "ModDate");
  // Gives a surviving job the chance to finish. The state must still be kNone afterwards.
  plenavo::IdleUntilQuiet();
  EXPECT_EQ(miHXPNGetIndexPath(attached_).state, IndexState::kNone);
}

TEST_F(DocumentChangeTest, AChangedAttachmentLosesItsEmbeddedIndex) {
  // The index is embedded in a.pdf before its bytes become the attachment, so the carrier holds a
  // PDF with an index of its own.
  ShowCarrierOf(harness::ReadFile(Embed(TestPdf({"word"}).Write(PathOf("a.pdf")))));
  // Holds the attached document open while the change is announced, and StatusOf opens the same
  // path again on both sides of it.
  const OwnedDocument open = TryOpenDocument(attached_);
  ASSERT_EQ(StatusOf(attached_), EmbeddedIndexStatus::kValid);
  ChangeAttachment(host::kAttachmentChanged, "UF");
  EXPECT_EQ(StatusOf(attached_), EmbeddedIndexStatus::kNone);
}

}  // namespace
}  // namespace quelvix
