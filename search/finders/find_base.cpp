#include "search/finders/find_base.h"

#include <algorithm>
#include <cmath>

#include "common/documents/document_facts.h"
#include "host/api/viewer.h"
#include "search/query_string/criteria_terms.h"
#include "search/queue/find_queue.h"

namespace quelvix {
namespace {

void TellOf(const _t_CompleteQueryInfo& query, SearchStatusCode code, const CHXPathName& path,
            void* second = nullptr, void* third = nullptr) {
  SearchDocument document{path.get(), path.fileSys()};
  query.TellStatus(code, &document, second, third);
}

}  // namespace

CFindBase::CFindBase(JobKind kind, SearchQueryKey key) : FindJob(kind, key), hasOwnPath_(false) {}

CFindBase::CFindBase(JobKind kind, QVBaseDocument viewerDoc, const CHXPathName& path,
                     SearchQueryKey key)
    : FindJob(kind, key),
      retained_(Retain(viewerDoc ? host::DocumentOf(viewerDoc) : nullptr)),
      path_(retained_ ? PathOfDocument(retained_.get()) : path),
      hasOwnPath_(true) {}

void CFindBase::ReportSkipped(const _t_CompleteQueryInfo& query, const CHXPathName& path) {
  TellOf(query, kStatusDocStart, path);
  TellOf(query, kStatusDocSkipped, path);
  TellOf(query, kStatusDocEnd, path);
}

void CFindBase::SetHXPathName(const CHXPathName& path) {
  if (!hasOwnPath_) path_ = path;
}

void CFindBase::ClientWantsToStop() {
  stopped_ = true;
  gpQueryDataManager->ClientWantsToStop(Key());
  // Outside a turn this destroys the finder.
  gpFindQueue->AbortJobs(Key());
}

void CFindBase::CallClientResults(const _t_SearchPageHits* hits, bool indexFailed) const {
  if (!Query()) return;
  Record().results(path_.get(), path_.fileSys(), hits, 0, indexFailed, Query()->clientData);
}

void CFindBase::CallClientResults(PageHits& page, SearchHitSource source) const {
  const _t_SearchPageHits record{page.page, static_cast<int32_t>(page.hits.size()), source,
                                 page.hits.data()};
  CallClientResults(&record);
}

void CFindBase::CallClientStatusDocProgress(int32_t page, int32_t pageCount,
                                            int32_t pagesDone) const {
  SearchProgress progress{path_.get(), path_.fileSys(), page, pageCount, pagesDone};
  Report(kStatusDocProgress, &progress);
}

void CFindBase::CallClientStatusDocRelavancy(float relevance) const {
  CallClientStatusDocRelavancy(static_cast<HXFixed>(std::trunc(kHXFixedOne * relevance + 0.5F)));
}

void CFindBase::CallClientStatusDocRelavancy(HXFixed relevance) const {
  Report(kStatusDocRelevance, &relevance);
}

void CFindBase::CallClientStatusDocCreationDate(HXDate date) const {
  if (date) Report(kStatusDocCreationDate, date);
}

void CFindBase::CallClientStatusDocModDate(HXDate date) const {
  if (date) Report(kStatusDocModDate, date);
}

void CFindBase::CallClientStatusDocModID(std::span<const uint8_t> id) const {
  if (std::ranges::all_of(id, [](uint8_t byte) { return byte == 0; })) return;
  std::vector<uint8_t> bytes(id.begin(), id.end());
  auto length = static_cast<int32_t>(bytes.size());
  Report(kStatusDocModId, bytes.data(), &length);
}

void CFindBase::CallClientQueryError(int32_t engineStatus) const {
  if (Query()) Query()->TellStatus(kStatusQueryError, &engineStatus);
}

void CFindBase::CallClientQueryError(HXText message) const {
  if (Query()) Query()->TellStatus(kStatusQueryErrorText, message);
}

bool CFindBase::RefusesCriteriaBeyondIndexes() const {
  if (IndexesCanTellAll(Record())) return false;
  FailQuery(CHXText(IDS_CRITERION_BEYOND_INDEX).get());
  return true;
}

void CFindBase::CallClientErrorExtractingWords(int32_t page) const {
  Report(kStatusExtractionError, &page);
}

void CFindBase::CallClientStatusMissingDoc(const CHXPathName& path) const {
  if (Query()) TellOf(*Query(), kStatusMissingDoc, path);
}

void CFindBase::CallClientStatusCacheFileRemoved(const CHXPathName& file,
                                                 CacheFileFault fault) const {
  SearchDocument removed{file.get(), file.fileSys()};
  Report(kStatusCacheFileRemoved, &removed, &fault);
}

void CFindBase::Report(SearchStatusCode code, void* second, void* third) const {
  if (Query()) TellOf(*Query(), code, path_, second, third);
}

void CFindBase::ReportText(SearchStatusCode code, HXText text) const {
  if (text && !host::IsTextEmpty(text)) Report(code, text);
}

}  // namespace quelvix
