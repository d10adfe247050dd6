/*
 * Queued search jobs run here in short cooperative turns. A turn first removes the jobs of
 * cancelled queries, then offers itself to the job kinds in a fixed order until one takes it, and
 * steps that job until its slice is used or something calls for a stop. Finders share one active
 * slot and folder walks have another, while the other jobs wait in one deque per kind. Because a
 * step may call back into the queue, running_ and inStep_ decide whether a removal happens at once
 * or is put off.
 */
#include "search/queue/find_queue.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "host/api/tables.h"
#include "host/api/viewer.h"
#include "support/errors.h"
#include "support/platform/ticks.h"

namespace quelvix {
namespace {

constexpr uint32_t kIndexSliceTicks = 20;
constexpr uint32_t kPageSliceTicks = 2;

// Sets a flag for as long as it lives.
class ScopedFlag {
 public:
  explicit ScopedFlag(bool& flag) : flag_(flag) { flag_ = true; }
  ScopedFlag(const ScopedFlag&) = delete;
  ScopedFlag& operator=(const ScopedFlag&) = delete;
  ~ScopedFlag() { flag_ = false; }

 private:
  bool& flag_;
};

// Reading the processor time costs more than a short step does, so the cheap wall clock decides
// when it is worth reading again.
class TimeSlice {
 public:
  explicit TimeSlice(uint32_t ticks) : ticks_(ticks) {}

  bool IsUsed() {
    const Clock::time_point now = Clock::now();
    // lastReading_ starts at construction, so a slice never counts as used within its first
    // millisecond, however few ticks it has.
    if (now - lastReading_ < kReadingInterval) return false;
    lastReading_ = now;
    return GetCPUTicks() - start_ >= ticks_;
  }

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds kReadingInterval{1};

  const uint32_t ticks_;
  const uint32_t start_ = GetCPUTicks();
  Clock::time_point lastReading_ = Clock::now();
};

}  // namespace

CFindQueue::CFindQueue() {
  // The hook only notes the key, and the jobs go at the next turn. Keys that arrive while
  // gpFindQueue is null are dropped.
  CQueryDataManager::fCancelJobsProc = [](SearchQueryKey key) {
    if (gpFindQueue) gpFindQueue->AddToCancelQueue(key);
  };
}

CFindQueue::~CFindQueue() {
  // Unhooked first, so that no cancellation reaches the queue while it is being emptied.
  CQueryDataManager::fCancelJobsProc = nullptr;
  // What is cut short must not look complete to its client.
  RemoveJobs([](const FindJob& job) {
    gpQueryDataManager->ClientWantsToStop(job.Key());
    return true;
  });
}

bool CFindQueue::AddToQueue(std::unique_ptr<FindJob> job) {
  if (!job->Query()) return false;
  std::deque<Job>& waiting = Waiting(job->Kind());
  // The limit applies to each kind separately and leaves out a job that is already active.
  if (waiting.size() >= kMaxWaitingJobs) {
    job->ReportLeftOut(static_cast<int32_t>(kMaxWaitingJobs));
    return false;
  }
  waiting.push_back(std::move(job));
  return true;
}

TurnResult CFindQueue::IdleTimeProcessFindQueue() {
  if (running_) return TurnResult::kAlreadyRunning;
  const ScopedFlag running(running_);

  // Destroying jobs may end queries whose clients cancel more, hence the loop. The exchange
  // empties the list first, so that new keys land in a fresh one. Duplicate keys do no harm to the
  // binary search.
  while (!cancelled_.empty()) {
    std::vector<SearchQueryKey> keys = std::exchange(cancelled_, {});
    std::ranges::sort(keys);
    RemoveJobs([&](const FindJob& job) { return std::ranges::binary_search(keys, job.Key()); });
  }

  // The first kind that takes the turn ends the chain, so each turn serves one kind.
  const bool worked = IdleTimeProcessTabulonQueries() || IdleTimeProcessKorvaneQueries() ||
                      IdleTimeProcessIndexedDocs() || IdleTimeProcessUnIndexedDocs() ||
                      IdleTimeProcessFolderQueue();
  return worked ? TurnResult::kWorked : TurnResult::kIdle;
}

bool CFindQueue::IdleTimeProcessTabulonQueries() {
  return GiveTurn(JobKind::kIndex, activeFinder_, kIndexSliceTicks);
}

bool CFindQueue::IdleTimeProcessKorvaneQueries() {
  return gKorvaneHFT && GiveTurn(JobKind::kOlderFormat, activeFinder_, kIndexSliceTicks);
}

bool CFindQueue::IdleTimeProcessIndexedDocs() {
  return GiveTurn(JobKind::kCachedIndex, activeFinder_, kIndexSliceTicks);
}

bool CFindQueue::IdleTimeProcessUnIndexedDocs() {
  return GiveTurn(JobKind::kUnindexed, activeFinder_, kPageSliceTicks);
}

bool CFindQueue::IdleTimeProcessFolderQueue() {
  return GiveTurn(JobKind::kFolder, activeWalk_, kPageSliceTicks);
}

bool CFindQueue::GiveTurn(JobKind kind, Job& active, uint32_t sliceTicks) {
  if (!active) {
    std::deque<Job>& waiting = Waiting(kind);
    if (waiting.empty()) return false;
    active = std::move(waiting.front());
    waiting.pop_front();
  }
  // The slot may hold a finder of another kind. With a kUnindexed finder active, the calls for the
  // three kinds before it answer false, and it is stepped only when its own kind is reached.
  if (active->Kind() != kind) return false;

  TimeSlice slice(sliceTicks);
  // TakeStep must come first: it resets `active` when the job ends, and its false answer keeps the
  // later tests from using a null pointer. A turn therefore takes at least one step. A pending
  // cancellation ends the slice early, so that the next turn can act on it.
  while (TakeStep(active) && !active->IsWaitingOnThread() && cancelled_.empty() &&
         !slice.IsUsed() && !(kind == JobKind::kFolder && HasFinderWork())) {
  }
  return true;
}

bool CFindQueue::HasFinderWork() const {
  if (activeFinder_) return true;
  for (size_t kind = 0; kind < waiting_.size(); ++kind) {
    if (static_cast<JobKind>(kind) != JobKind::kFolder && !waiting_[kind].empty()) return true;
  }
  return false;
}

// Destroys a job that has ended, and answers whether it goes on.
bool CFindQueue::TakeStep(Job& active) {
  // Stays false when DoWork raises an error, so a failed job is destroyed below like a finished
  // one, before the error passes on.
  bool goesOn = false;
  const std::optional<HXError> error = CatchError([&] {
    const ScopedFlag inStep(inStep_);
    goesOn = active->DoWork();
  });
  if (error) Guarded([&] { active->ReportAbandoned(); });
  // The exchange clears the request even if the job has ended by itself, so it cannot strike the
  // next finder.
  if (std::exchange(deferredAbort_, false)) goesOn = false;
  if (!goesOn) active.reset();
  if (error) Raise(*error);
  return goesOn;
}

void CFindQueue::AbortJobs(SearchQueryKey key) {
  // The job being stepped must not be destroyed under its own call, so during a turn the key only
  // waits in cancelled_.
  if (running_) return AddToCancelQueue(key);
  const ScopedFlag running(running_);
  RemoveJobs([key](const FindJob& job) { return job.Key() == key; });
}

void CFindQueue::AbortAllPlenavoJobs() {
  const auto isDoomed = [](const FindJob& job) {
    return gpQueryDataManager->IsThisPlenavoQuery(job.Key());
  };
  if (!running_) {
    const ScopedFlag running(running_);
    return RemoveJobs(isDoomed);
  }

  // Going by key spares the queries that the client starts before the next turn.
  const auto cancel = [&](const Job& job) {
    if (job && isDoomed(*job)) AddToCancelQueue(job->Key());
  };
  cancel(activeFinder_);
  cancel(activeWalk_);
  for (const std::deque<Job>& waiting : waiting_) std::ranges::for_each(waiting, cancel);
}

void CFindQueue::AddToCancelQueue(SearchQueryKey key) { cancelled_.push_back(key); }

void CFindQueue::AbortActiveDocumentSearch(QVBaseDocument viewerDoc) {
  if (!viewerDoc || !activeFinder_ || activeFinder_->Kind() != JobKind::kUnindexed ||
      activeFinder_->Document() != host::DocumentOf(viewerDoc)) {
    return;
  }
  // Within a step the finder is still on the call stack. TakeStep reads the flag once DoWork has
  // returned.
  if (inStep_) {
    deferredAbort_ = true;
  } else {
    activeFinder_.reset();
  }
}

int32_t CFindQueue::GetNumJobsPending() const {
  return static_cast<int32_t>(waiting_[static_cast<size_t>(JobKind::kUnindexed)].size() +
                              waiting_[static_cast<size_t>(JobKind::kCachedIndex)].size());
}

// The jobs leave the queue before any is destroyed: that may end a query, whose client may start
// another.
void CFindQueue::RemoveJobs(const JobTest& isDoomed) {
  std::vector<Job> doomed;
  const auto take = [&](Job& job) {
    if (job && isDoomed(*job)) doomed.push_back(std::move(job));
  };
  take(activeFinder_);
  take(activeWalk_);
  for (std::deque<Job>& waiting : waiting_) {
    // Moving a job out leaves a null entry, which the erase then drops. The remaining jobs keep
    // their order.
    std::for_each(waiting.rbegin(), waiting.rend(), take);
    std::erase(waiting, nullptr);
  }
}

}  // namespace quelvix
