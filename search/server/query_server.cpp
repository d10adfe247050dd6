// Starting and cancelling queries, and the listeners.

#include "search/server/query_server.h"

#include <algorithm>
#include <optional>

#include "common/documents/attachments.h"
#include "common/documents/book_keeper.h"
#include "common/documents/document_facts.h"
#include "common/plugin_state.h"
#include "common/registry/index_kinds.h"
#include "common/registry/index_properties.h"
#include "search/documents/document_query_session.h"
#include "search/documents/folder_iterator.h"
#include "search/finders/indexes/index_find.h"
#include "search/finders/indexes/older_format_find.h"
#include "search/query_string/query_terms.h"
#include "search/queue/find_queue.h"
#include "search/server/listed_indexes.h"

namespace quelvix {
namespace {

std::vector<CHXPathName> PathsOf(const HXPathName* paths, const HXFileSys* fileSystems,
                                 int32_t count) {
  std::vector<CHXPathName> result;
  // A negative count must not reach reserve, where it would turn into a huge size and raise an
  // error. With the clamp it gives an empty result.
  result.reserve(std::max(count, 0));
  for (int32_t i = 0; i < count; ++i) {
    result.emplace_back(paths[i], fileSystems ? fileSystems[i] : nullptr);
  }
  return result;
}

// While the find queue is in a turn, AbortJobs only notes the key, so the query's jobs may outlast
// this call until the next turn.
void Cancel(SearchQueryKey key) {
  gpQueryDataManager->ClientWantsToStop(key);
  gpFindQueue->AbortJobs(key);
}

// The words of a regular expression are its pattern, whose escapes are its own.
WordsFault FindFaultInQuery(const _t_CompleteQueryInfo& query) {
  const auto namesNul = [](const _t_SearchCriteria& criterion) {
    return criterion.dataType == kDataText && NamesNul(criterion.value.text);
  };
  // Criteria are tested before the words and for regular expressions too, so a NUL in a criterion
  // is the fault reported even when the words have one of their own.
  if (std::ranges::any_of(query.record.Criteria(), namesNul)) return WordsFault::kNamesNul;
  if (query.record.Has(kOptionRegularExpression)) return WordsFault::kNone;
  return FindWordsFault(query.words.get(), query.record.matchType);
}

// Tells the client why no road could search the query, and stops it. A bracket is reported as the
// engine reports one in a query that it is given.
bool RefusesQuery(const _t_CompleteQueryInfo& query) {
  const WordsFault fault = FindFaultInQuery(query);
  if (fault == WordsFault::kNone) return false;
  if (fault == WordsFault::kNamesNul || fault == WordsFault::kNestedTooDeep) {
    const StrIDS text =
        fault == WordsFault::kNamesNul ? IDS_QUERY_HOLDS_NUL : IDS_QUERY_NESTED_TOO_DEEP;
    query.TellStatus(kStatusQueryErrorText, CHXText(text).get());
  } else {
    // Only the faults other than kNone, kNamesNul and kNestedTooDeep get here. Of these,
    // kUnopenedBracket gives kIxMismatchedParens and the rest give kIxExtraLeftParen.
    int32_t status =
        fault == WordsFault::kUnopenedBracket ? kIxMismatchedParens : kIxExtraLeftParen;
    query.TellStatus(kStatusQueryError, &status);
  }
  // The client is told the reason before its query is stopped.
  gpQueryDataManager->ClientWantsToStop(query.key);
  return true;
}

// Registers a query and lets `queueJobs` give it work. A query that gets none ends at once, and so
// do one that is refused and one whose start raises an error.
template <typename QueueJobs>
SearchQueryKey StartQuery(const SearchRequest& request, const IndexSearchSettings& firstIndex,
                          QueueJobs queueJobs) {
  const SearchQueryKey key = gpQueryDataManager->AddQuery(
      request.words, request.record, request.clientData, request.isPlenavoQuery,
      firstIndex.pageLevel, firstIndex.dummyWords);
  const QueryReference reference(key);
  // Without a live query there is nothing to start, and whatever AddQuery answered goes back to
  // the caller as the result.
  if (!reference) return key;
  if (RefusesQuery(*reference)) return kNothingQueued;

  // An error may strike after some jobs were queued. Cancelling takes those out too, so that no
  // half-started query runs on, and the caller still gets the error.
  if (const std::optional<HXError> error = CatchError([&] { queueJobs(key); })) {
    Cancel(key);
    Raise(*error);
  }
  // The local reference accounts for one, and each job in the queue holds another. Two queued
  // finders make 3, so the key is returned; if every job was refused, the count is 1 and the
  // answer is kNothingQueued.
  const bool hasJobs = reference->references > 1;
  return hasJobs ? key : kNothingQueued;
}

// An index that is neither kind, or a kLegacy one while gKorvaneHFT is unset, is passed over
// silently. If that happens to every index, StartQuery finds no jobs and answers kNothingQueued.
void QueueIndexFinder(const CHXPathName& index, SearchQueryKey key, int32_t dummyWords = 0) {
  const IndexType type = GetIndexType(index);
  if (type == IndexType::kEngine) {
    gpFindQueue->AddToQueue(std::make_unique<CTabulonIndexFind>(index, key, dummyWords));
  } else if (type == IndexType::kLegacy && gKorvaneHFT) {
    gpFindQueue->AddToQueue(std::make_unique<CKorvaneIndexFind>(index, key));
  }
}

// A single document is never searched with a boolean query.
void DropBooleanMatch(const SearchRequest& request) {
  if (request.record && request.record->matchType == kMatchBoolean) {
    request.record->matchType = kMatchPhrase;
  }
}

// The depth to which attachments are searched counts from the document that the viewer shows.
void NoteStartingLevel(PDDoc doc, SearchQueryKey key) {
  const CHXPathName path = doc ? PathOfDocument(doc) : CHXPathName();
  // Only an attachment sets a level. For a null document or one that is not an attachment, the
  // query keeps the level it has.
  if (path && IsPathAnAttachment(path)) {
    gpQueryDataManager->SetSearchInitiatedDocLevelForThisKey(key, NestingLevelOf(path));
  }
}

// The list is copied because a listener may add another.
template <typename Listener, typename... Arguments>
void CallEach(std::vector<Listener> listeners, Arguments... arguments) {
  // The loop runs over the copy, so a listener added during a round is first called in the next
  // one.
  for (const Listener listener : listeners) {
    if (listener) listener(arguments...);
  }
}

}  // namespace

QueryServer::QueryServer() {
  // The hook takes no captures and finds the server through the global, so a query that ends while
  // gpQueryServer is null notifies nobody.
  CQueryDataManager::fQueryDoneProc = [](SearchQueryKey key) {
    if (gpQueryServer) gpQueryServer->NotifyQueryDone(key);
  };
}

QueryServer::~QueryServer() { CQueryDataManager::fQueryDoneProc = nullptr; }

SearchQueryKey QueryServer::FindInIndex(const HXPathName* indexes, const HXFileSys* fileSystems,
                                        int32_t count, const SearchRequest& request) {
  EnsureInitialized();
  if (!gZephrelExists || count == 0 || !indexes) return kNothingQueued;
  std::vector<CHXPathName> paths = PathsOf(indexes, fileSystems, count);
  // Unusable indexes go before paths[0] is looked at, because the first one left supplies the
  // settings for the whole query. A count of 0 has already answered kNothingQueued, whereas two
  // paths that both fail here answer kNothingValid.
  std::erase_if(paths, [](const CHXPathName& path) {
    return !path.isExistingFile() || GetIndexType(path) == IndexType::kUnusable;
  });
  if (paths.empty()) return kNothingValid;

  const IndexSearchSettings first = GetIndexType(paths[0]) == IndexType::kEngine
                                        ? CIndexProperties::GetSearchSettings(paths[0])
                                        : IndexSearchSettings();
  return StartQuery(request, first, [&](SearchQueryKey key) {
    // Only the first index can get a dummy word count, and only if its settings have pageLevel
    // set. The others take the default of 0.
    QueueIndexFinder(paths[0], key, first.pageLevel ? first.dummyWords : 0);
    for (size_t i = 1; i < paths.size(); ++i) QueueIndexFinder(paths[i], key);
  });
}

SearchQueryKey QueryServer::FindInActiveIndexes(const SearchRequest& request) {
  EnsureInitialized();
  // Answers kNothingValid where FindInIndex answers kNothingQueued for the same condition.
  if (!gZephrelExists) return kNothingValid;
  const std::vector<CHXPathName> paths = ActiveIndexes();
  if (paths.empty()) return kNothingValid;
  // Default settings are registered here, whatever the first index's own are. ActiveIndexes checks
  // that files exist but not their type, so QueueIndexFinder still has to sort out the unusable
  // ones.
  return StartQuery(request, {}, [&](SearchQueryKey key) {
    for (const CHXPathName& path : paths) QueueIndexFinder(path, key);
  });
}

SearchQueryKey QueryServer::FindInFolders(const HXPathName* folders, const HXFileSys* fileSystems,
                                          int32_t count, const SearchRequest& request) {
  EnsureInitialized();
  if (count == 0 || !folders) return kNothingQueued;
  std::vector<CHXPathName> paths = PathsOf(folders, fileSystems, count);
  std::erase_if(paths, [](const CHXPathName& path) { return !path.isExistingFolder(); });
  if (paths.empty()) return kNothingValid;
  return StartQuery(request, {}, [&](SearchQueryKey key) {
    // Each folder becomes a job of its own, and all of them share the one key, so cancelling it
    // removes every walk.
    for (const CHXPathName& path : paths) {
      gpFindQueue->AddToQueue(std::make_unique<CFolderIterator>(path, key));
    }
  });
}

SearchQueryKey QueryServer::FindInPDDoc(PDDoc doc, const SearchRequest& request) {
  EnsureInitialized();
  const CHXPathName path = doc ? PathOfDocument(doc) : CHXPathName();
  if (!path) return kNothingQueued;
  DropBooleanMatch(request);
  // ProcessJob runs at once, inside StartQuery's error handling. The session is a temporary, so
  // only the jobs it leaves in the queue count when StartQuery decides whether the query has work.
  return StartQuery(request, {},
                    [&](SearchQueryKey key) { CDocumentQuerySession(path, key).ProcessJob(); });
}

SearchQueryKey QueryServer::FindInCurrentDoc(QVBaseDocument viewerDoc,
                                             const SearchRequest& request) {
  EnsureInitialized();
  if (!viewerDoc) return kNothingQueued;
  DropBooleanMatch(request);
  return StartQuery(request, {}, [&](SearchQueryKey key) {
    // The level matters only if the search can go beyond the shown document. It is set before
    // ProcessJob, so that it is in place when the session starts work.
    if ((request.record->where & kWhereAttachments) || request.record->wholeCollection) {
      NoteStartingLevel(host::DocumentOf(viewerDoc), key);
    }
    CDocumentQuerySession(viewerDoc, key).ProcessJob();
  });
}

void QueryServer::CancelQuery(SearchQueryKey key) { Cancel(key); }

void QueryServer::DelayedCancelQuery(SearchQueryKey key) {
  // Unlike Cancel, this does not call the find queue directly.
  gpQueryDataManager->StopAtNextTurn(key);
}

void QueryServer::CancelAllPlenavoQueries() {
  gpQueryDataManager->AbortAllPlenavoQueries();
  // The queue asks gpQueryDataManager about the key of each job to pick those that must go. During
  // a turn it only notes their keys, so jobs may still exist when the book keeper cleans up.
  gpFindQueue->AbortAllPlenavoJobs();
  if (gpSPDDocBookKeeper) gpSPDDocBookKeeper->CleanUP();
}

void QueryServer::AddIndexChangeNotification(void (*listener)()) {
  indexChangeListeners_.push_back(listener);
}

void QueryServer::AddAlwAdvChgNotification(void (*listener)(HXBool value)) {
  alwaysAdvancedListeners_.push_back(listener);
}

void QueryServer::AddQueryDoneNotification(void (*listener)(SearchQueryKey key)) {
  queryDoneListeners_.push_back(listener);
}

void QueryServer::NotifyIndexChange() { CallEach(indexChangeListeners_); }

void QueryServer::NotifyAlwAdvChg(bool value) { CallEach(alwaysAdvancedListeners_, value); }

void QueryServer::NotifyQueryDone(SearchQueryKey key) { CallEach(queryDoneListeners_, key); }

}  // namespace quelvix
