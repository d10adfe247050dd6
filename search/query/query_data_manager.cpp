/*
 * Holds the running queries in a map by key and leads each from start to end. AddQuery copies the
 * request, tells the client and registers the copy with no references; a holder must then add one,
 * because a query ends when RemoveReference brings its count down to zero. Ending calls the client
 * and then erases the entry. Stopping only sets a flag, and the query stays registered until its
 * holders let go. GetHexQuery writes the engine's text on demand and keeps the latest one in the
 * query.
 */
#include "search/query/query_data_manager.h"

#include <cstring>

#include "common/documents/book_keeper.h"
#include "search/query_string/query_string.h"
#include "support/errors.h"

namespace quelvix {
namespace {

// Criteria without a kind are passed over, so a file name next to blank criteria still qualifies.
// A query with no criteria does not, nor does one that has words.
bool AsksOnlyForFileName(const _t_CompleteQueryInfo& query) {
  bool asksForName = false;
  for (const _t_SearchCriteria& criterion : query.record.Criteria()) {
    if (criterion.kind == kCriterionFileName) {
      asksForName = true;
    } else if (criterion.kind != kCriterionNone) {
      return false;
    }
  }
  return asksForName && query.words.isEmpty();
}

// Runs while the query is still in the map, so that the callbacks can find it by its key. A
// stopped query still gets the ended status.
void AnnounceEnd(const _t_CompleteQueryInfo& query) {
  if (CQueryDataManager::fQueryDoneProc) CQueryDataManager::fQueryDoneProc(query.key);
  if (gpSPDDocBookKeeper) gpSPDDocBookKeeper->CleanUP();
  query.TellStatus(kStatusQueryEnded);
  if (!query.stopped) query.record.results(nullptr, nullptr, nullptr, 1, false, query.clientData);
}

bool Suits(const HexQuery& made, const IndexDialect& dialect) {
  const char* locale = made.locale ? made.locale->c_str() : nullptr;
  return made.hasFileNames == dialect.hasFileNames &&
         made.wordFinderVersion == dialect.wordFinderVersion &&
         !AreQueryLocalesDifferent(locale, dialect.stemmingLocale);
}

HexQuery MakeHexQuery(const _t_CompleteQueryInfo& query, const IndexDialect& dialect) {
  // A missing result is kept as empty text, so that the query also remembers that there was
  // nothing to look up.
  HexQuery made{.text = CreateHexQueryString(query.words.get(), query.record, dialect).value_or(""),
                .wordFinderVersion = dialect.wordFinderVersion,
                .hasFileNames = dialect.hasFileNames};
  // The dialect only borrows the caller's pointer, so the query keeps a copy to compare with
  // later.
  if (dialect.stemmingLocale) made.locale = dialect.stemmingLocale;
  return made;
}

}  // namespace

bool AreQueryLocalesDifferent(const char* a, const char* b) {
  if (!a && !b) return false;
  return !a || !b || !*a || std::strcmp(a, b) != 0;
}

SearchQueryKey CQueryDataManager::AddQuery(HXText words, const _t_SrchQueryDataPriv* request,
                                           void* clientData, bool isPlenavoQuery, bool pageLevel,
                                           int32_t dummyWords) {
  if (!request || !request->results) return kNothingValid;
  const SearchQueryKey key = ++lastKey_;
  auto query = std::make_unique<_t_CompleteQueryInfo>(*request);
  query->key = key;
  query->clientData = clientData;
  query->isPlenavoQuery = isPlenavoQuery;
  if (words && !host::IsTextEmpty(words)) query->words = HXTextDupNormalizeDashes(words);
  // Has to follow the assignment of the words, which it examines.
  query->isFileNameOnly = AsksOnlyForFileName(*query);
  if (pageLevel) query->record.ConfineToOnePage(dummyWords);

  // The client hears of the start before the query is in the map, so GetQuery does not find the
  // key during this call.
  query->TellStatus(kStatusQueryStarted);
  queries_.emplace(key, std::move(query));
  return key;
}

// Starts a new query from another one's words, record and client data. References, hits and the
// stopped flag begin afresh.
SearchQueryKey CQueryDataManager::AddQuery(const _t_CompleteQueryInfo& query, bool isPlenavoQuery) {
  return AddQuery(query.words.get(), &query.record, query.clientData, isPlenavoQuery);
}

_t_CompleteQueryInfo* CQueryDataManager::GetQuery(SearchQueryKey key) const {
  const auto found = queries_.find(key);
  return found != queries_.end() ? found->second.get() : nullptr;
}

bool CQueryDataManager::AddReference(SearchQueryKey key) {
  _t_CompleteQueryInfo* query = GetQuery(key);
  if (query) ++query->references;
  return query != nullptr;
}

bool CQueryDataManager::RemoveReference(SearchQueryKey key) {
  _t_CompleteQueryInfo* query = GetQuery(key);
  if (!query) return false;
  if (--query->references > 0) return true;

  // An error from a client's callback is held back until the query is erased. Thrown at once, it
  // would leave an entry with no references in the map.
  const std::optional<HXError> error = CatchError([query] { AnnounceEnd(*query); });
  queries_.erase(key);
  if (error) Raise(*error);
  return true;
}

int32_t CQueryDataManager::GetReferenceCount(SearchQueryKey key) const {
  const _t_CompleteQueryInfo* query = GetQuery(key);
  return query ? query->references : -1;
}

void CQueryDataManager::ClientWantsToStop(SearchQueryKey key) {
  if (_t_CompleteQueryInfo* query = GetQuery(key)) query->stopped = true;
}

void CQueryDataManager::AbortAllPlenavoQueries() {
  for (const auto& [key, query] : queries_) {
    if (query->isPlenavoQuery) query->stopped = true;
  }
}

void CQueryDataManager::StopAtNextTurn(SearchQueryKey key) {
  ClientWantsToStop(key);
  if (fCancelJobsProc) fCancelJobsProc(key);
}

bool CQueryDataManager::IsThisPlenavoQuery(SearchQueryKey key) const {
  const _t_CompleteQueryInfo* query = GetQuery(key);
  return query && query->isPlenavoQuery;
}

void CQueryDataManager::IncrementDocsHit(SearchQueryKey key) {
  _t_CompleteQueryInfo* query = GetQuery(key);
  // The count goes up before the comparison: with a maximum of 3, the third document stops the
  // query.
  if (query && ++query->docsHit >= query->record.maxDocs) StopAtNextTurn(key);
}

bool CQueryDataManager::IsMatchingJustFileName(SearchQueryKey key) {
  const _t_CompleteQueryInfo* query = GetQuery(key);
  if (!query || !query->isFileNameOnly) return false;
  // Asking has a side effect, so ask once for each matching document, or it is counted twice.
  IncrementDocsHit(key);
  return true;
}

const char* CQueryDataManager::GetHexQuery(SearchQueryKey key, uint16_t wordFinderVersion,
                                           const char* locale, bool hasFileNames) {
  _t_CompleteQueryInfo* query = GetQuery(key);
  if (!query) return nullptr;
  const IndexDialect dialect{wordFinderVersion, locale, hasFileNames};
  std::optional<HexQuery>& made = query->hexQuery;
  // One text is kept at a time. Making another frees the old one, and pointers handed out earlier
  // end with it.
  if (!made || !Suits(*made, dialect)) made = MakeHexQuery(*query, dialect);
  return made->text.empty() ? nullptr : made->text.c_str();
}

int32_t CQueryDataManager::GetSearchInitiatedDocLevelForThisKey(SearchQueryKey key) const {
  const _t_CompleteQueryInfo* query = GetQuery(key);
  return query ? query->searchInitiatedLevel : 0;
}

void CQueryDataManager::SetSearchInitiatedDocLevelForThisKey(SearchQueryKey key, int32_t level) {
  if (_t_CompleteQueryInfo* query = GetQuery(key)) query->searchInitiatedLevel = level;
}

bool CQueryDataManager::IsSearchForEntireCollection(SearchQueryKey key) const {
  const _t_CompleteQueryInfo* query = GetQuery(key);
  return query && query->record.wholeCollection;
}

}  // namespace quelvix
