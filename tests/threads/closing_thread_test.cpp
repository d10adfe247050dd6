// What the host's thread may do while an indexing session ends on its own.

#include <gmock/gmock.h>

#include <filesystem>

#include "common/documents/document_facts.h"
#include "common/plugin_state.h"
#include "host/core/idle.h"
#include "host/files/special_folders.h"
#include "indexing/background/background_indexer.h"
#include "indexing/builder/index_builder.h"
#include "indexing/embedding/embed_index.h"
#include "tests/harness/plugin_test.h"
#include "tests/harness/test_pdf.h"

namespace quelvix {
namespace {

namespace fs = std::filesystem;
using harness::ListTree;
using testing::ElementsAre;
using testing::IsEmpty;

// Together these make 12000 different words, enough to keep the closing thread running while a
// test acts.
constexpr int kPages = 40;
constexpr int kWordsPerPage = 300;

CHXPathName HostPath(const fs::path& path) { return CHXPathName(path.c_str(), false); }

// A boolean query for "needle", which always goes through an index.
class Search {
 public:
  // Starts the query at once, but results arrive only while the host idles. The query keeps the
  // address of this object for its callback, so the object must stay where it is until the query
  // has ended.
  explicit Search(const fs::path& pdf) : doc_(TryOpenDocument(HostPath(pdf))) {
    _t_SrchQueryDataPriv record = {
        .size = sizeof record, .where = kWhereText, .matchType = kMatchBoolean, .maxDocs = 1};
    record.results = [](HXPathName, HXFileSys, const _t_SearchPageHits* hits, int32_t isLast,
                        HXBool, void* self) {
      auto& search = *static_cast<Search*>(self);
      // A call may come without hits, for example just to say that the search is over, so the
      // pointer is checked before use.
      if (hits) search.pages_.push_back(hits->page);
      search.isOver_ = isLast;
    };
    key_ = search::InDocument(doc_.get(), CHXText::FromUtf8("needle").get(), &record, this);
  }

  void Cancel() const { search::CancelQuery(key_); }
  // Idles until the last result has been reported. Pages count from 0, so a word on the first page
  // gives 0.
  std::vector<int32_t> Pages() {
    plenavo::IdleUntil([this] { return isOver_; });
    return pages_;
  }

 private:
  OwnedDocument doc_;
  SearchQueryKey key_;
  std::vector<int32_t> pages_;
  bool isOver_ = false;
};

class ClosingThreadTest : public harness::PluginTest {
 protected:
  // Its many different words keep the end of a session busy. "needle" is on the first page.
  fs::path LargePdf(const std::string& name) {
    std::vector<std::string> pages(kPages);
    pages[0] = "needle\n";
    for (int word = 0; word < kPages * kWordsPerPage; ++word) {
      // Appends words 0 to 299 to the first page, 300 to 599 to the second and so on, with a line
      // break after every tenth.
      pages[word / kWordsPerPage] += "W" + std::to_string(word) + (word % 10 == 9 ? "\n" : " ");
    }
    return harness::TestPdf(pages).Id(name).Write(PathOf(name));
  }

  static void IndexUntilTheThreadRuns(const fs::path& pdf) {
    gpBackGroundIndexCreator->AddToStack(HostPath(pdf));
    // From here the session is waiting for its own thread, which is the state that the tests want
    // to disturb. A failed assertion leaves this helper, not the test that called it.
    ASSERT_TRUE(plenavo::IdleUntil([] { return gpBackGroundIndexCreator->IsWaitingOnThread(); }));
  }

  // A copy of the path, taken while the application runs, so the folder can still be listed after
  // quitting.
  const fs::path cache_ = gpCacheDir->diPath();
  const fs::path large_ = LargePdf("large.pdf");
  const fs::path small_ = harness::TestPdf({"hay", "needle"}).Write(PathOf("small.pdf"));
};

TEST_F(ClosingThreadTest, SearchesAndOtherSessionsGoOnBesideIt) {
  IndexUntilTheThreadRuns(large_);
  // The session for the large file is still closing, so this search has to get its index beside
  // it.
  EXPECT_THAT(Search(small_).Pages(), ElementsAre(1));
  EXPECT_THAT(Search(large_).Pages(), ElementsAre(0));
  plenavo::IdleUntilQuiet();
  // One entry for each of the two documents searched so far.
  EXPECT_EQ(ListTree(cache_).size(), 2);

  IndexUntilTheThreadRuns(LargePdf("second.pdf"));
  EXPECT_THAT(Search(large_).Pages(), ElementsAre(0));
  // Embedding begins while the second file's session may still be busy, and the small file must
  // still be searchable afterwards.
  ASSERT_TRUE(gpCEmbedIndexObj->EmbedIndexInPDF(HostPath(small_)));
  plenavo::IdleUntilQuiet();
  EXPECT_THAT(Search(small_).Pages(), ElementsAre(1));
  EXPECT_THAT(Search(PathOf("second.pdf")).Pages(), ElementsAre(0));
}

TEST_F(ClosingThreadTest, CancellingASearchStopsTheSessionThatItWaitsFor) {
  const Search search(large_);
  // The finder ends its turn when its thread has started.
  const auto threads = [] { return fs::hard_link_count("/proc/self/task"); };
  const size_t threadsBefore = threads();
  // Cancelling earlier would miss the case: the session must have its thread running first.
  plenavo::IdleUntil([&] { return threads() > threadsBefore; });
  search.Cancel();
  plenavo::IdleUntilQuiet();

  EXPECT_THAT(ListTree(plenavo::TemporaryFolder()), IsEmpty());
  EXPECT_THAT(Search(large_).Pages(), ElementsAre(0));
  // The cancelled session left nothing in the cache; the one entry comes from the search that
  // followed.
  EXPECT_EQ(ListTree(cache_).size(), 1);
}

TEST_F(ClosingThreadTest, ABuildIsAbortedWithoutWaitingForIt) {
  fs::create_directory(PathOf("index"));
  CIndex builder;
  builder.OpenIndex(HostPath(PathOf("index")), 1);
  builder.AddToFileList(HostPath(large_), false);
  // Each call does one portion of the work. The thread is asked about first, so no further portion
  // is started once the builder waits for it.
  while (!builder.IsWaitingOnThread() && builder.IndexData() == CIndex::Result::kMoreWork) {
  }
  // Termination is asked for again until it reports true, and only then is the session aborted.
  while (!builder.TerminateAllThreads()) {
  }
  builder.AbortIndexingSession();
  // Which of these two files exist depends on how far the build came, but nothing else may be
  // left.
  EXPECT_THAT(ListTree(PathOf("index")), testing::IsSubsetOf({"index.idx", "index1.idx"}));
}

TEST_F(ClosingThreadTest, QuittingStopsItAndLeavesNoFile) {
  IndexUntilTheThreadRuns(large_);
  // Ends the application while the thread is still at work; neither the cache nor the temporary
  // folder may keep a partial file.
  application_.reset();
  EXPECT_THAT(ListTree(cache_), IsEmpty());
  EXPECT_THAT(ListTree(PathOf("tmp")), IsEmpty());
}

}  // namespace
}  // namespace quelvix
