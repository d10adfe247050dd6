// Runs all search work, a slice at a time, on the host's thread.

#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "host/api/query.h"
#include "search/queue/find_job.h"
#include "support/memory/alloc.h"

namespace quelvix {

enum class TurnResult { kIdle = 0, kWorked = 1, kAlreadyRunning = 2 };

// A finder that has started keeps every turn until it ends. Folder walks advance only while no
// finder is left, so the documents that a walk has found are searched before it goes on.
//
// Steps and the ends of queries call the client, who may call back in. Whatever is cancelled during
// a turn therefore goes at the start of the next.
class CFindQueue : public CmiAlloc {
 public:
  static constexpr size_t kMaxWaitingJobs = 32767;  // Of each kind.

  CFindQueue();
  ~CFindQueue();

  // A job that is refused is destroyed.
  bool AddToQueue(std::unique_ptr<FindJob> job);

  // An error that a step raises ends its job, and passes on.
  TurnResult IdleTimeProcessFindQueue();

  void AbortJobs(SearchQueryKey key);
  void AbortAllPlenavoJobs();
  void AddToCancelQueue(SearchQueryKey key);
  // Ends the page-by-page search of this document, if that is the finder at work.
  void AbortActiveDocumentSearch(QVBaseDocument viewerDoc);

  // The documents that wait to be searched page by page or from the cache.
  int32_t GetNumJobsPending() const;

 private:
  using Job = std::unique_ptr<FindJob>;
  using JobTest = std::function<bool(const FindJob&)>;

  std::deque<Job>& Waiting(JobKind kind) { return waiting_[static_cast<size_t>(kind)]; }

  // Each gives the turn to a job of its kind, and answers whether there was one to take it.
  bool IdleTimeProcessTabulonQueries();
  bool IdleTimeProcessKorvaneQueries();
  bool IdleTimeProcessIndexedDocs();
  bool IdleTimeProcessUnIndexedDocs();
  bool IdleTimeProcessFolderQueue();

  // A walk's turn ends with the first document that it hands on, which is searched, together with
  // its attachments, before the walk finds the next.
  bool GiveTurn(JobKind kind, Job& active, uint32_t sliceTicks);
  bool HasFinderWork() const;
  bool TakeStep(Job& active);
  void RemoveJobs(const JobTest& isDoomed);

  std::array<std::deque<Job>, kJobKindCount> waiting_;
  Job activeFinder_;
  Job activeWalk_;
  std::vector<SearchQueryKey> cancelled_;
  bool running_ = false;  // A turn or an abort.
  bool inStep_ = false;
  bool deferredAbort_ = false;  // The active finder ends when its step returns.
};

inline std::unique_ptr<CFindQueue> gpFindQueue;

}  // namespace quelvix
