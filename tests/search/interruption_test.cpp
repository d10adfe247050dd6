// Searches that are cut short. The sanitizers see to it that no memory stays behind.

#include "common/documents/document_facts.h"
#include "common/registry/cab_calls.h"
#include "host/core/errors.h"
#include "host/core/idle.h"
#include "host/core/memory.h"
#include "host/viewer/viewer_documents.h"
#include "indexing/cache/cache_manager.h"
#include "indexing/cache/index_path.h"
#include "tests/search/search_test.h"

namespace quelvix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Puts one document in the test folder, with "kiwi" on each of its three pages and in its
// attachment b.pdf, so a search that stops early shows fewer hits than four.
class InterruptionTest : public SearchTest {
 protected:
  InterruptionTest() {
    TestPdf({"kiwi one", "kiwi two", "kiwi three"})
        .Info("Title", "Budget")
        .Info("ModDate", "D:20200131")
        .Attach("b.pdf", TestPdf({"kiwi"}).Info("Title", "Budget").Bytes())
        .Write(PathOf("a.pdf"));
  }

  // However a search ended, it must have closed the document and given up the lock on its cached
  // index. Both are looked up by the path of a.pdf, so nothing else is checked here.
  void ExpectNothingHeld() const {
    const CHXPathName path = HostPath("a.pdf");
    EXPECT_EQ(host::FindOpenDocument(path.fileSys(), path.get()), nullptr);
    EXPECT_FALSE(gpBGIndexCacheManager->IsLocked(miHXPNGetIndexPath(path).key));
  }

  const Query kKiwi = {.words = "kiwi", .where = kWhereText | kWhereAttachments};
};

TEST_F(InterruptionTest, ClosingADocumentEndsItsSearchAfterTheStep) {
  const QVDoc shown = Show("a.pdf");
  Reply& reply = Start({"kiwi"}, shown);
  // Runs inside the search's own report of the first hit. The closing ends the search once that
  // step is over, so pages 1 and 2 are not reported.
  reply.onResult = [shown] { plenavo::CloseViewerDoc(shown); };
  EXPECT_THAT(Finish(reply).pages, ElementsAre("a.pdf:0"));
  ExpectNothingHeld();
}

TEST_F(InterruptionTest, ADocumentMayCloseBeforeItsSearchBegins) {
  const QVDoc shown = Show("a.pdf");
  Reply& reply = Start({"three"}, shown);
  // Closed before the first step, the document is still searched: "three" is found on page 2.
  plenavo::CloseViewerDoc(shown);
  EXPECT_THAT(Finish(reply).pages, ElementsAre("a.pdf:2"));
  ExpectNothingHeld();
}

TEST_F(InterruptionTest, CancellingLeavesNoTemporaryIndex) {
  Reply& reply = Start({"kiwi", kMatchBoolean});
  // Waits until the temporary index exists, since an earlier cancel would not show that it is
  // removed.
  plenavo::IdleUntil([&] { return !CacheContents().empty(); });
  search::CancelQuery(reply.key);
  // No idle step lies in between, so CancelQuery itself must end the query and remove the files.
  EXPECT_TRUE(reply.HasEnded());
  EXPECT_THAT(CacheContents(), IsEmpty());
  ExpectNothingHeld();
}

class EachRoadTest : public InterruptionTest, public testing::WithParamInterface<Road> {
 protected:
  EachRoadTest() { Take(GetParam(), "a.pdf"); }
};
INSTANTIATE_TEST_SUITE_P(, EachRoadTest, testing::ValuesIn(kRoads),
                         testing::PrintToStringParamName());

TEST_P(EachRoadTest, CancellingEndsTheQueryWithoutAnotherHit) {
  Reply& waiting = Start(kKiwi, {"a.pdf"});
  // The query has not had its first step, so it reports its start and its end with no document
  // between them.
  search::CancelQuery(waiting.key);
  EXPECT_THAT(waiting.calls, ElementsAre(kStatusQueryStarted, kStatusQueryEnded));
  ExpectNothingHeld();

  Reply& running = Start(kKiwi);
  // Cancels from within the report of a hit, while the search is still running further up the
  // stack.
  running.onResult = [] { search::CancelAllQueries(); };
  EXPECT_THAT(Finish(running).pages, ElementsAre("a.pdf:0"));
  EXPECT_FALSE(running.IsComplete());
  ExpectNothingHeld();
}

TEST_P(EachRoadTest, QuittingEndsTheQueriesThatWait) {
  // The cached index outlives the application; on the other roads the folder must end up empty.
  const Lines cached = GetParam() == Road::kCache ? CacheContents() : Lines();
  const Reply* replies[] = {&Start(kKiwi), &Start(kKiwi, {"a.pdf"}), &Start(kKiwi, Show("a.pdf"))};
  // Takes the application down while the three queries wait. The replies are read afterwards, so
  // they must not belong to it.
  application_.reset();
  for (const Reply* reply : replies) {
    EXPECT_THAT(reply->calls, ElementsAre(kStatusQueryStarted, kStatusQueryEnded));
  }
  EXPECT_EQ(CacheContents(), cached);
}

TEST_P(EachRoadTest, EveryRefusedAllocationGivesTheRightAnswerOrAnError) {
  Query query = kKiwi;
  query.criteria = {{kCriterionTitle, "budget"}};
  const Lines right = Search(query).hits;
  // Four hits for "kiwi", three in a.pdf and one in b.pdf, and one for the title of each file.
  ASSERT_EQ(right.size(), 6);

  const CHXPathName folder = HostPath("");
  const HXPathName handle = folder.get();
  bool refused = true;
  // Each round grants one allocation more than the last before the refusal, so the refusal moves
  // through the whole search. The loop ends with the first round in which nothing was refused.
  for (uint64_t granted = 0; refused; ++granted) {
    SCOPED_TRACE("after " + std::to_string(granted) + " allocations");
    bool raised = false;
    const Reply& reply = StartThrough(query, [&](auto... request) {
      plenavo::RefuseAllocationAfter(granted);
      // Stays the answer if InFolders raises before it returns a key.
      SearchQueryKey key = kNothingQueued;
      raised = plenavo::Try([&] {
                 key = search::InFolders(&handle, nullptr, 1, request...);
               }).has_value();
      return key;
    });
    while (reply.key > 0 && !reply.HasEnded()) {
      if (plenavo::Try(plenavo::RunIdleProcs)) raised = true;
    }
    // Ends the refusals before the checks, which allocate too, and tells whether one took place.
    refused = plenavo::RefuseAllocationAfter(std::nullopt);

    // A refusal may surface as a raised error or as a reported problem. With neither, the hits
    // must be complete, in whatever order.
    if (!raised && reply.problems.empty()) {
      EXPECT_THAT(reply.hits, testing::UnorderedElementsAreArray(right));
    }
    EXPECT_EQ(reply.Count(kStatusQueryEnded), reply.Count(kStatusQueryStarted));
    ExpectNothingHeld();
    // Searches once more without refusals, so that anything spoiled by the failed round, such as a
    // cached index, shows up.
    ASSERT_EQ(Search(query).hits, right);
  }
}

}  // namespace
}  // namespace quelvix
