// The base of every finder, and the one place from which a client hears about documents.

#pragma once

#include <cstdint>
#include <span>

#include "host/api/query.h"
#include "search/finders/page_hits.h"
#include "search/queue/find_job.h"
#include "support/files/path_name.h"
#include "support/memory/alloc.h"
#include "support/memory/handles.h"

namespace quelvix {

// Searches one document or one index for one query. A finder whose key names no query reports
// nothing.
class CFindBase : public FindJob, public CmiAlloc {
 public:
  // For a document that no finder could be made for.
  static void ReportSkipped(const _t_CompleteQueryInfo& query, const CHXPathName& path);

  PDDoc Document() const override { return retained_ ? retained_.get() : opened_.get(); }
  const CHXPathName& Path() const { return path_; }

  // Stops the whole query.
  void ClientWantsToStop();
  bool IsStopped() const { return stopped_; }

  // Without hits, the document as a whole has matched or its index has failed.
  void CallClientResults(const _t_SearchPageHits* hits, bool indexFailed = false) const;
  void CallClientResults(PageHits& page, SearchHitSource source = kHitsFromPagesOrIndex) const;

  void CallClientStatusDocStart() const { Report(kStatusDocStart); }
  void CallClientStatusDocProgress(int32_t page, int32_t pageCount, int32_t pagesDone) const;
  void CallClientStatusDocEnd() const { Report(kStatusDocEnd); }
  void CallClientStatusDocSkipped() const { Report(kStatusDocSkipped); }
  void CallClientStatusDocSkipped(int32_t waitingLimit) const {
    Report(kStatusDocSkipped, &waitingLimit);
  }
  void CallClientStatusSearchingIndex() const { Report(kStatusSearchingIndex); }
  void CallClientStatusNoHitsFoundEmbedded() const { Report(kStatusNoHitsInEmbeddedIndex); }
  void CallClientStatusNoRoomForIndex() const { Report(kStatusNoRoomForIndex); }
  // Once the file is gone, and the document is searched without it.
  void CallClientStatusCacheFileRemoved(const CHXPathName& file, CacheFileFault fault) const;

  void CallClientStatusDocRelavancy(float relevance) const;
  void CallClientStatusDocRelavancy(HXFixed relevance) const;
  // A null date and an identifier of zeros are not reported.
  void CallClientStatusDocCreationDate(HXDate date) const;
  void CallClientStatusDocModDate(HXDate date) const;
  void CallClientStatusDocModID(std::span<const uint8_t> id) const;
  // Nor is an empty text.
  void CallClientStatusDocTitle(HXText text) const { ReportText(kStatusDocTitle, text); }
  void CallClientStatusDocSubject(HXText text) const { ReportText(kStatusDocSubject, text); }
  void CallClientStatusDocAuthor(HXText text) const { ReportText(kStatusDocAuthor, text); }
  void CallClientStatusDocKeywords(HXText text) const { ReportText(kStatusDocKeywords, text); }

  void CallClientQueryError(int32_t engineStatus) const;
  void CallClientQueryError(HXText message) const;
  void CallClientErrorExtractingWords(int32_t page) const;
  void CallClientStatusMissingDoc(const CHXPathName& path) const;

 protected:
  // A finder for an index has no path of its own, and is given each document's in turn.
  CFindBase(JobKind kind, SearchQueryKey key);
  // For the viewer's document or, when that is null, for the one at the path.
  CFindBase(JobKind kind, QVBaseDocument viewerDoc, const CHXPathName& path, SearchQueryKey key);

  const QueryRecord& Record() const { return Query()->record; }

  // Ignored by a finder that was made for one document.
  void SetHXPathName(const CHXPathName& path);
  void AdoptDocument(OwnedDocument doc) { opened_ = std::move(doc); }
  void CountDocumentHit() const { gpQueryDataManager->IncrementDocsHit(Key()); }

  // Reports, as an error in the query, a criterion that an index cannot tell (see IndexesCanTell).
  bool RefusesCriteriaBeyondIndexes() const;

  // Reports an error in the query itself, which no other job would get past either.
  template <typename Error>
  void FailQuery(Error error) const {
    CallClientQueryError(error);
    gpQueryDataManager->StopAtNextTurn(Key());
  }

 private:
  void Report(SearchStatusCode code, void* second = nullptr, void* third = nullptr) const;
  void ReportText(SearchStatusCode code, HXText text) const;

  RetainedDocument retained_;  // The viewer's.
  OwnedDocument opened_;
  CHXPathName path_;
  const bool hasOwnPath_;
  bool stopped_ = false;
};

}  // namespace quelvix
