// The registry of the queries that are running.

#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "host/api/query.h"
#include "search/query/query_record.h"
#include "support/memory/alloc.h"
#include "support/text/text.h"

namespace quelvix {

// A query as the engine takes it, and the kind of index that it was made for.
struct HexQuery {
  std::string text;  // Empty when the query asks for nothing that an index holds.
  uint16_t wordFinderVersion = 0;
  std::optional<std::string> locale;
  bool hasFileNames = false;
};

struct _t_CompleteQueryInfo : CmiAlloc {
  explicit _t_CompleteQueryInfo(const _t_SrchQueryDataPriv& request) : record(request) {}

  // Calls the client's status callback, when it gave one.
  void TellStatus(SearchStatusCode code, void* first = nullptr, void* second = nullptr,
                  void* third = nullptr) const {
    if (record.status) record.status(code, first, second, third, clientData);
  }

  QueryRecord record;
  CHXText words{HXText{}};  // No text when none was given.
  void* clientData = nullptr;
  SearchQueryKey key = kNothingQueued;
  int32_t references = 0;
  // A stopped query ends without its final results call.
  bool stopped = false;
  bool isPlenavoQuery = false;  // It came from the host's search window.
  std::optional<HexQuery> hexQuery;
  int32_t docsHit = 0;
  bool isFileNameOnly = false;
  // The nesting level of the attachment from which a search of a whole collection began.
  int32_t searchInitiatedLevel = 0;
};

// A locale that is empty equals no other, not even itself.
bool AreQueryLocalesDifferent(const char* a, const char* b);

// A query lives from AddQuery until its last reference goes. Keys are never reused, and a key that
// names no query changes nothing.
class CQueryDataManager {
 public:
  // The find queue and the query server set these for as long as they exist.
  static inline void (*fCancelJobsProc)(SearchQueryKey key) = nullptr;
  static inline void (*fQueryDoneProc)(SearchQueryKey key) = nullptr;

  // Tells the client that the query has started. A record without a results callback is refused
  // with kNothingValid.
  SearchQueryKey AddQuery(HXText words, const _t_SrchQueryDataPriv* request, void* clientData,
                          bool isPlenavoQuery, bool pageLevel = false, int32_t dummyWords = 0);
  SearchQueryKey AddQuery(const _t_CompleteQueryInfo& query, bool isPlenavoQuery);
  _t_CompleteQueryInfo* GetQuery(SearchQueryKey key) const;

  // Both answer whether the key names a query.
  bool AddReference(SearchQueryKey key);
  bool RemoveReference(SearchQueryKey key);
  int32_t GetReferenceCount(SearchQueryKey key) const;  // -1 without a query.

  // These two only mark queries as stopped.
  void ClientWantsToStop(SearchQueryKey key);
  void AbortAllPlenavoQueries();
  // Stops the query, and has its jobs removed at the find queue's next turn.
  void StopAtNextTurn(SearchQueryKey key);
  bool IsThisPlenavoQuery(SearchQueryKey key) const;

  // Stops the query at its maximum of documents.
  void IncrementDocsHit(SearchQueryKey key);
  // Whether a matching name is all that the query asks of a document, which then counts as hit.
  bool IsMatchingJustFileName(SearchQueryKey key);

  // Belongs to the query, and lasts until it is asked for with other arguments. Null when there is
  // nothing to look up.
  const char* GetHexQuery(SearchQueryKey key, uint16_t wordFinderVersion, const char* locale,
                          bool hasFileNames);

  int32_t GetSearchInitiatedDocLevelForThisKey(SearchQueryKey key) const;
  void SetSearchInitiatedDocLevelForThisKey(SearchQueryKey key, int32_t level);
  bool IsSearchForEntireCollection(SearchQueryKey key) const;

 private:
  std::map<SearchQueryKey, std::unique_ptr<_t_CompleteQueryInfo>> queries_;
  SearchQueryKey lastKey_ = 0;
};

inline std::unique_ptr<CQueryDataManager> gpQueryDataManager;

}  // namespace quelvix
