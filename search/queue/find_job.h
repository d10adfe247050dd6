#pragma once

#include <cstddef>

#include "host/api/types.h"
#include "search/query/query_reference.h"

namespace quelvix {

// In the order in which the queue serves them.
enum class JobKind { kIndex, kOlderFormat, kCachedIndex, kUnindexed, kFolder };
inline constexpr size_t kJobKindCount = static_cast<size_t>(JobKind::kFolder) + 1;

// A piece of one query's work, as the find queue sees it. It keeps its query alive.
class FindJob {
 public:
  virtual ~FindJob() = default;

  JobKind Kind() const { return kind_; }
  SearchQueryKey Key() const { return query_.Key(); }
  const QueryReference& Query() const { return query_; }

  // Takes one step, and answers whether work remains.
  virtual bool DoWork() = 0;
  // Tells the client what will not be searched because a step raised an error.
  virtual void ReportAbandoned() {}
  // The same because the queue held `limit` jobs of its kind already.
  virtual void ReportLeftOut(int32_t /*limit*/) { ReportAbandoned(); }
  // Whether further steps are useless for the moment.
  virtual bool IsWaitingOnThread() const { return false; }
  virtual PDDoc Document() const { return nullptr; }

 protected:
  FindJob(JobKind kind, SearchQueryKey key) : kind_(kind), query_(key) {}

 private:
  const JobKind kind_;
  const QueryReference query_;
};

}  // namespace quelvix
