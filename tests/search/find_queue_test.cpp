/*
 * Drives the queue by hand, one turn at a time, with jobs that record their steps as letters.
 * Register enters a query without documents, so its work is just the jobs that a test adds, and
 * the string of letters then shows the order in which they ran. The calls gathered in each reply
 * show when a query ended and whether it was completed or cancelled. The fixture counts the jobs
 * given up in a number that its jobs share by reference.
 */
#include "search/queue/find_queue.h"

#include "host/core/errors.h"
#include "tests/search/search_test.h"

namespace quelvix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Yields after each step, so that a turn takes exactly one.
class StepJob : public FindJob {
 public:
  StepJob(JobKind kind, SearchQueryKey key, std::function<bool()> step, int& abandoned)
      : FindJob(kind, key), step_(std::move(step)), abandoned_(abandoned) {}

  bool DoWork() override { return step_(); }
  void ReportAbandoned() override { ++abandoned_; }
  bool IsWaitingOnThread() const override { return true; }

 private:
  std::function<bool()> step_;
  int& abandoned_;
};

class FindQueueTest : public SearchTest {
 protected:
  // Goes straight to the query manager, since no document is to add jobs of its own.
  Reply& Register(bool isPlenavoQuery = true) {
    return StartThrough({}, [&](HXText words, _t_SrchQueryDataPriv* record, void* data) {
      return gpQueryDataManager->AddQuery(words, record, data, isPlenavoQuery);
    });
  }

  bool Add(JobKind kind, const Reply& query, std::function<bool()> step) {
    return gpFindQueue->AddToQueue(
        std::make_unique<StepJob>(kind, query.key, std::move(step), abandoned_));
  }
  // The job writes its letter at each step.
  bool Add(JobKind kind, const Reply& query, char letter, int steps = 1) {
    // The lambda is mutable because it counts down its own copy of the steps. With 2 it returns
    // true and then false, so the job has two turns.
    return Add(kind, query, [this, letter, steps]() mutable {
      steps_ += letter;
      return --steps > 0;
    });
  }

  static TurnResult Turn() { return gpFindQueue->IdleTimeProcessFindQueue(); }
  static void Drain() {
    while (Turn() == TurnResult::kWorked) {
    }
  }

  std::string steps_;
  int abandoned_ = 0;
};

TEST_F(FindQueueTest, AFinderKeepsItsTurnsAndThenTheKindsGoInOrder) {
  const Reply& query = Register();
  Add(JobKind::kFolder, query, 'F', 2);
  Turn();
  Add(JobKind::kUnindexed, query, 'u', 2);
  Turn();
  Add(JobKind::kUnindexed, query, 'v');
  Add(JobKind::kCachedIndex, query, 'c');
  Add(JobKind::kIndex, query, 'i');
  Add(JobKind::kIndex, query, 'j');
  EXPECT_EQ(gpFindQueue->GetNumJobsPending(), 2);
  Drain();
  // F has one turn and u starts. u keeps its turns until it is done, though jobs of other kinds
  // have come in. Then follow the two index jobs in the order they were added, the cached index,
  // the unindexed v, and last the rest of the folder walk.
  EXPECT_EQ(steps_, "FuuijcvF");
  EXPECT_THAT(query.calls, ElementsAre(kStatusQueryStarted, kStatusQueryEnded, kFinalCall));
}

TEST_F(FindQueueTest, CancellingAFinderFreesTheQueueWhileAnotherQuerysWalkIsActive) {
  const Reply& walk = Register();
  const Reply& other = Register();
  Add(JobKind::kFolder, walk, 'F', 2);
  Turn();
  Add(JobKind::kUnindexed, other, 'u', 9);
  Turn();
  search::CancelQuery(other.key);
  // A cancelled query is told that it has ended but gets no final call.
  EXPECT_THAT(other.calls, ElementsAre(kStatusQueryStarted, kStatusQueryEnded));

  Add(JobKind::kCachedIndex, walk, 'c');
  Drain();
  // The cancelled finder had nine steps and ran one. If it still held the queue, c could not run.
  EXPECT_EQ(steps_, "FucF");
}

TEST_F(FindQueueTest, WhatIsCancelledDuringATurnGoesAtTheNext) {
  const Reply& doomed = Register();
  const Reply& foreign = Register(false);
  Add(JobKind::kIndex, doomed, [&] {
    // A step may reach the queue again, which has to refuse a turn within a turn.
    EXPECT_EQ(Turn(), TurnResult::kAlreadyRunning);
    search::CancelAllQueries();
    // Registered after the cancelling, so this query is not touched by it.
    Add(JobKind::kFolder, Register(), 'n');
    return true;
  });
  Add(JobKind::kIndex, doomed, 'd');
  Add(JobKind::kIndex, foreign, 'f');
  Turn();
  // The running job belongs to the cancelled query, so the end is not reported until its turn is
  // over.
  EXPECT_FALSE(doomed.HasEnded());
  Drain();
  // d never runs. The foreign query, not registered as plenavo's own, is spared by the cancelling.
  EXPECT_EQ(steps_, "fn");
  EXPECT_THAT(doomed.calls, ElementsAre(kStatusQueryStarted, kStatusQueryEnded));
  EXPECT_TRUE(foreign.IsComplete());
}

TEST_F(FindQueueTest, AnErrorEndsItsJobAndNoOther) {
  const Reply& query = Register();
  // The return type is written out because the body has no return statement to take it from.
  Add(JobKind::kUnindexed, query, []() -> bool { Raise(kErrorBadDocument); });
  Add(JobKind::kUnindexed, query, 'u');
  const std::optional<plenavo::HostError> error = plenavo::Try(Turn);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code, kErrorBadDocument);
  EXPECT_EQ(abandoned_, 1);
  Drain();
  // The second job belongs to the same query and still runs after the first has failed.
  EXPECT_EQ(steps_, "u");
}

TEST_F(FindQueueTest, AJobThatIsRefusedIsReportedAndLetsItsQueryEnd) {
  const Reply& first = Register();
  for (size_t i = 0; i < CFindQueue::kMaxWaitingJobs; ++i) {
    ASSERT_TRUE(Add(JobKind::kUnindexed, first, 'u'));
  }
  const Reply& second = Register();
  EXPECT_FALSE(Add(JobKind::kUnindexed, second, 'v'));
  EXPECT_EQ(abandoned_, 1);
  // The refused job was the only one of its query, which would otherwise wait for ever.
  EXPECT_TRUE(second.HasEnded());
  search::CancelQuery(first.key);
  // Cancelling has emptied the full queue without running a single step.
  EXPECT_EQ(Turn(), TurnResult::kIdle);
  EXPECT_THAT(steps_, IsEmpty());
}

TEST_F(FindQueueTest, ADocumentThatFindsNoRoomSaysHowManyWait) {
  TestPdf({"kiwi"}).Write(PathOf("a.pdf"));
  const Reply& first = Register();
  for (size_t i = 0; i < CFindQueue::kMaxWaitingJobs; ++i) Add(JobKind::kUnindexed, first, 'u');
  Reply& second = Start({"kiwi"}, {"a.pdf"});
  EXPECT_THAT(second.problems, ElementsAre("a.pdf left out at 32767"));
  // The document was turned away before any of the waiting jobs was given up.
  EXPECT_EQ(abandoned_, 0);
  // Makes room by dropping the waiting jobs, so that the second query can come to its end.
  search::CancelQuery(first.key);
  EXPECT_TRUE(Finish(second).HasEnded());
}

}  // namespace
}  // namespace quelvix
