#pragma once

#include "search/query/query_data_manager.h"
#include "support/errors.h"

namespace quelvix {

// Keeps a query alive. The query ends, with the calls to its client, when the last one goes.
class QueryReference {
 public:
  // Holds nothing when the key names no query.
  explicit QueryReference(SearchQueryKey key)
      : query_(gpQueryDataManager->AddReference(key) ? gpQueryDataManager->GetQuery(key)
                                                     : nullptr) {}
  QueryReference(const QueryReference&) = delete;
  QueryReference& operator=(const QueryReference&) = delete;
  ~QueryReference() {
    if (query_) Guarded([key = Key()] { gpQueryDataManager->RemoveReference(key); });
  }

  explicit operator bool() const { return query_ != nullptr; }
  const _t_CompleteQueryInfo& operator*() const { return *query_; }
  const _t_CompleteQueryInfo* operator->() const { return query_; }
  SearchQueryKey Key() const { return query_ ? query_->key : kNothingQueued; }

 private:
  const _t_CompleteQueryInfo* query_;
};

}  // namespace quelvix
