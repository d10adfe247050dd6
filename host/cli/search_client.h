// The client of the plug-in's queries: it waits for each and turns its callbacks into output.

#pragma once

#include <functional>
#include <optional>
#include <string>

#include "host/cli/document_report.h"

namespace plenavo {

class SearchClient {
 public:
  SearchClient(const SearchOptions& options, Session& session)
      : options_(options), session_(session) {}

  // Hands a record and the client's data to one of the plug-in's search entries.
  using Starter = std::function<SearchQueryKey(_t_SrchQueryDataPriv* record, void* data)>;

  // Runs one query to its end. False when the plug-in found nothing to search in, unless it refused
  // the query.
  bool Run(_t_SrchQueryDataPriv record, const Starter& start);

  int32_t CountDocumentsWithHits() const { return documentsWithHits_; }
  // Whether the document limit left out a document with hits.
  bool HasLeftOutHits() const { return hasLeftOutHits_; }
  // Those that the plug-in began to search, or told of.
  int32_t CountDocumentsMet() const { return documentsMet_; }
  bool WasQueryRefused() const { return wasQueryRefused_; }

  // Says so when the document had to be repaired, since pages may be missing from it.
  void CheckSoundness(PDDoc doc, const std::string& name);

 private:
  // Whether as many documents with hits were shown as the query allows. Those beyond are looked
  // for only to tell whether the limit left any out.
  bool IsAtLimit() const { return documentsWithHits_ >= documentLimit_; }

  void OnResults(Path* path, const _t_SearchPageHits* hits, bool indexFailed);
  void OnStatus(SearchStatusCode code, void* first, void* second, void* third);
  void OnDocumentStatus(SearchStatusCode code, Path& path, void* detail, void* third);
  void OnProgress(const SearchProgress& progress);
  void OnCacheFileRemoved(const Path& file, const Path& document, CacheFileFault fault);
  void OnSkipped(Path& path);
  void OnLeftOut(const Path& path, int32_t limit);
  void ReportLeftOut();

  void OnRefused(const std::string& reason);

  void Await(SearchQueryKey key);
  DocumentReport& ReportOn(const Path& path);
  void FinishReport();
  // Each file gets one line, however much is wrong with it.
  void Complain(const std::string& name, const std::string& reason);
  std::string NameOf(const Path& path) const { return session_.NameFor(path.DisplayText()); }

  const SearchOptions& options_;
  Session& session_;
  std::optional<DocumentReport> report_;
  int32_t documentsWithHits_ = 0;
  int32_t documentsMet_ = 0;
  int32_t documentLimit_ = 0;
  bool hasEnded_ = false;
  bool wasQueryRefused_ = false;
  bool hasLeftOutHits_ = false;
  // The documents that the plug-in had no room for.
  struct {
    std::string first;
    int32_t count = 0;
    int32_t limit = 0;
  } leftOut_;
};

}  // namespace plenavo
