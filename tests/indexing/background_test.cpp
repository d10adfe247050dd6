/*
 * Drives the background indexer step by step and looks at the cache after or between the steps.
 * Items go onto a stack, IdleTimeDoSomeWork does a little work per call and returns true once
 * nothing is left, and finished indexes appear in the cache under a key of the document. The tests
 * interrupt this at chosen points by changing or closing documents, by destroying the indexer or
 * by terminating it, and check that no unwanted index remains. Most of them share the global
 * indexer and cache manager.
 */
#include "common/documents/attachments.h"
#include "common/registry/cab_calls.h"
#include "host/core/idle.h"
#include "host/viewer/viewer_documents.h"
#include "indexing/background/background_indexer.h"
#include "tests/indexing/index_reader.h"
#include "tests/indexing/indexing_test.h"

namespace quelvix {
namespace {

class BackgroundTest : public IndexingTest {
 protected:
  BackgroundTest() { gpBGIndexCacheManager->Init(); }

  static void Finish(BackGroundIndexCreator& indexer) {
    while (!indexer.IdleTimeDoSomeWork()) {
    }
  }
  // Looks at the state before each step and so stops at the first step that reaches it. The
  // assertion fails if the work runs out earlier, which would otherwise loop for ever.
  void StepUntil(const fs::path& pdf, IndexState state) {
    while (CachedIndexOf(pdf).state != state) ASSERT_FALSE(indexer_.IdleTimeDoSomeWork());
  }

  static QVDoc Show(const fs::path& pdf) {
    return host::OpenInViewer(HostPath(pdf).get(), nullptr, nullptr, nullptr);
  }
  static std::vector<CHXPathName> AttachmentsOf(const CHXPathName& pdf) {
    std::vector<CHXPathName> paths;
    // The document is held by a temporary and let go once the walk is over, so the paths returned
    // must work without it. Returning true goes on to the next attachment.
    ProcessAttachments(TryOpenDocument(pdf).get(), kAllAttachments, [&](const CHXPathName& path) {
      paths.push_back(path);
      return true;
    });
    return paths;
  }

  BackGroundIndexCreator& indexer_ = *gpBackGroundIndexCreator;
  // The empty page in the middle and the comment make the index show how it counts pages without
  // words and text outside the pages.
  const fs::path pdf_ = TestPdf({"one two", "", "three"}).Comment("aside").Write(PathOf("a.pdf"));
};

TEST_F(BackgroundTest, IndexesInIdleTimeAndCountsTheFile) {
  indexer_.AddToStack(HostPath(pdf_));
  plenavo::IdleUntilQuiet();

  const CachedIndex cached = CachedIndexOf(pdf_);
  EXPECT_THAT(CacheContents(), ElementsAre(cached.key + ".idx"));
  EXPECT_THAT(TemporaryFiles(), IsEmpty());
  EXPECT_EQ(gpBGIndexCacheManager->Usage(), fs::file_size(cached.path));
  EXPECT_FALSE(gpBGIndexCacheManager->IsLocked(cached.key));

  const IndexReader index(cached.path);
  // The words of the first page take 3 and 4, between its marker at 2 and the next at 5. The empty
  // page has a marker and nothing else, and "three" follows the marker at 6.
  EXPECT_THAT(index.BytePositions(kPageMarker), ElementsAre(1, 2, 5, 6));
  const CachedRecord record = index.OnlyCachedRecord();
  // The last position of each pass: 1, then 2 to 4, then 5 for the empty page, then 6 to 8.
  EXPECT_THAT(record.passEnds, ElementsAre(1, 4, 5, 8));
  EXPECT_EQ(record.objectMap,
            (ObjectMap{{'T', 0, 1}, {'T', 0, 4}, {'T', 0, 5}, {'T', 0, 7}, {'M', 0, 8}}));
}

TEST_F(BackgroundTest, TakesTheLastItemFirstAndRefusesItemsBeyondItsRoom) {
  const fs::path last = TestPdf({"last"}).Write(PathOf("last.pdf"));
  const fs::path refused = TestPdf({"refused"}).Write(PathOf("refused.pdf"));
  indexer_.AddToStack(HostPath(pdf_));
  // Together with the item before the loop and `last` after it, this makes exactly kMaxItems, so
  // the one added next finds no room. Every thousandth item is `last` again, the others name a
  // file that does not exist.
  for (size_t i = 2; i < BackGroundIndexCreator::kMaxItems; ++i) {
    indexer_.AddToStack(HostPath(i % 1000 ? PathOf("missing.pdf") : last));
  }
  indexer_.AddToStack(HostPath(last));
  indexer_.AddToStack(HostPath(refused));

  StepUntil(last, IndexState::kPresent);
  EXPECT_EQ(CachedIndexOf(pdf_).state, IndexState::kNone);
  const uint64_t lastSize = gpBGIndexCacheManager->Usage();
  Finish(indexer_);
  EXPECT_EQ(CachedIndexOf(refused).state, IndexState::kNone);
  // The sum of two indexes: the repeated items and the missing files have added nothing.
  EXPECT_EQ(gpBGIndexCacheManager->Usage(), lastSize + fs::file_size(CachedIndexOf(pdf_).path));
}

TEST_F(BackgroundTest, AKeyNamesNoHalfWrittenFileAndEndingEarlyLeavesNothing) {
  const CachedIndex cached = CachedIndexOf(pdf_);
  // Each round ends a new indexer one step later than the round before, until one gets far enough
  // to finish the index. The checks at the top see what the last round left behind.
  for (int steps = 0; CachedIndexOf(pdf_).state != IndexState::kPresent; ++steps) {
    ASSERT_THAT(CacheContents(), IsEmpty()) << steps;
    ASSERT_THAT(TemporaryFiles(), IsEmpty()) << steps;
    ASSERT_FALSE(gpBGIndexCacheManager->IsLocked(cached.key)) << steps;

    BackGroundIndexCreator indexer(std::nullopt, true);
    indexer.AddToStack(HostPath(pdf_));
    for (int step = 0; step < steps; ++step) {
      // Calls that merely wait for the thread are not counted, since their number changes from run
      // to run.
      while (indexer.IsWaitingOnThread() && CachedIndexOf(pdf_).state != IndexState::kPresent) {
        indexer.IdleTimeDoSomeWork();
      }
      indexer.IdleTimeDoSomeWork();
    }
  }
  EXPECT_THAT(IndexReader(cached.path).Positions("TO:three"), ElementsAre(7));
}

TEST_F(BackgroundTest, GivesUpADocumentThatChangesOrCloses) {
  const std::function<void(QVDoc)> changes[] = {
      [](QVDoc shown) { host::AddDocumentFlags(shown->doc, kDocIsModified); },
      [](QVDoc shown) { shown->pageView.layout = kLayoutReflow; },
      [](QVDoc shown) { host::SaveDocument(shown->doc, kSaveIncremental); },
      plenavo::CloseViewerDoc,
  };
  for (const bool external : {false, true}) {
    for (const auto& change : changes) {
      const QVDoc shown = Show(pdf_);
      indexer_.AddToStack(shown, external);
      // Stops while the index is being built, so that the change hits a document already in work.
      StepUntil(pdf_, IndexState::kNotBuiltYet);
      change(shown);
      Finish(indexer_);
      EXPECT_THAT(CacheContents(), IsEmpty()) << &change - changes;
      // Closes what the change left open, so that the next round shows the file afresh.
      plenavo::CloseViewerDocs();
    }
  }
}

TEST_F(BackgroundTest, ClosingADocumentCallsOffItAndItsAttachments) {
  const std::string inner = TestPdf({"inner"}).Attach("b.pdf", TestPdf({"deep"}).Bytes()).Bytes();
  const fs::path carrier = TestPdf({"outer"}).Attach("a.pdf", inner).Write(PathOf("carrier.pdf"));
  const QVDoc shown = Show(carrier);
  const CHXPathName attached = AttachmentsOf(HostPath(carrier)).at(0);

  // The last item is taken first, so the attachment is indexed before the others and this
  // unrelated file comes last.
  indexer_.AddToStack(HostPath(pdf_));
  indexer_.AddToStack(shown, false);
  indexer_.AddToStack(AttachmentsOf(attached).at(0));
  indexer_.AddToStack(attached);
  while (CacheContents().empty()) indexer_.IdleTimeDoSomeWork();
  plenavo::CloseViewerDoc(shown);
  Finish(indexer_);
  // The attachment's index was in the cache already when the carrier closed, so it has to be taken
  // out again and not just the waiting items dropped.
  EXPECT_THAT(CacheContents(), ElementsAre(CachedIndexOf(pdf_).key + ".idx"));
}

// Name and identifier are the same for both attachments, so a key made from these alone would let
// one index stand for the other.
TEST_F(BackgroundTest, AttachmentsWithOneIdentifierGetIndexesOfTheirOwn) {
  const fs::path carrier = TestPdf({"cover"})
                               .Attach("same.pdf", TestPdf({"cat"}).Id("shared").Bytes())
                               .Attach("same.pdf", TestPdf({"dog"}).Id("shared").Bytes())
                               .Write(PathOf("carrier.pdf"));
  for (const CHXPathName& path : AttachmentsOf(HostPath(carrier))) indexer_.AddToStack(path);
  Finish(indexer_);
  EXPECT_EQ(CacheContents().size(), 2);
}

TEST_F(BackgroundTest, WritesNothingOfASecuredDocumentOrItsAttachments) {
  const std::string inner = TestPdf({"inner"}).Attach("b.pdf", TestPdf({"deep"}).Bytes()).Bytes();
  const CHXPathName secured =
      HostPath(TestPdf({"secret"}).Attach("a.pdf", inner).Encrypt().Write(PathOf("secured.pdf")));
  const CHXPathName attached = AttachmentsOf(secured).at(0);

  // By now the documents around the attachments have been closed.
  for (const CHXPathName& path : {secured, attached, AttachmentsOf(attached).at(0)}) {
    indexer_.AddToStack(path);
  }
  while (!indexer_.IdleTimeDoSomeWork()) ASSERT_THAT(CacheContents(), IsEmpty());
}

TEST_F(BackgroundTest, OnlyATemporaryIndexerWorksWhileDisabledAndWithoutAnIdentifier) {
  CCabCalls::SetBGIndexingEnabled(false);
  indexer_.AddToStack(HostPath(pdf_));
  // True at the first call: the item was not taken on while indexing is disabled.
  EXPECT_TRUE(indexer_.IdleTimeDoSomeWork());

  const CachedIndex index = NewTemporaryIndex();
  // Both rounds write to the same temporary index. The second word is at position 3 like the
  // first, so the index is begun anew and not added to.
  for (const std::string word : {"left", "over"}) {
    BackGroundIndexCreator temporary(index, true);
    temporary.AddToStack(HostPath(TestPdf({word}).NoId().Write(PathOf(word + ".pdf"))));
    Finish(temporary);
    EXPECT_THAT(CacheContents(), IsEmpty());
    EXPECT_EQ(gpBGIndexCacheManager->Usage(), 0);
    EXPECT_THAT(IndexReader(index.path).Positions("TO:" + word), ElementsAre(3));
  }
}

TEST_F(BackgroundTest, TerminateDropsTheCurrentDocumentForGood) {
  indexer_.AddToStack(HostPath(pdf_));
  StepUntil(pdf_, IndexState::kNotBuiltYet);
  indexer_.Terminate();
  // Added after Terminate, the item must be ignored, and the next call finds nothing to do.
  indexer_.AddToStack(HostPath(pdf_));
  EXPECT_TRUE(indexer_.IdleTimeDoSomeWork());
  EXPECT_THAT(CacheContents(), IsEmpty());
}

}  // namespace
}  // namespace quelvix
