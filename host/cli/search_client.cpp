#include "host/cli/search_client.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "host/api/search.h"
#include "host/core/idle.h"
#include "host/core/text.h"

namespace plenavo {
namespace {

std::string QueryFault(int32_t engineStatus) {
  constexpr int32_t kTermTooLong = -49;
  return engineStatus == kTermTooLong
             ? "a word of the query is too long for an index"
             : "the query is malformed: check its operators and parentheses (and, or, not "
               "and ^ are operators inside quotation marks too)";
}

}  // namespace

bool SearchClient::Run(_t_SrchQueryDataPriv record, const Starter& start) {
  documentLimit_ = record.maxDocs;
  // One more than is shown, so that the limit is told of only when it left out a document with
  // hits.
  record.maxDocs = static_cast<int32_t>(std::min<int64_t>(
      int64_t{documentLimit_} - documentsWithHits_ + 1, std::numeric_limits<int32_t>::max()));
  record.results = [](HXPathName path, HXFileSys, const _t_SearchPageHits* hits, int32_t isLast,
                      HXBool indexFailed, void* client) {
    if (!isLast) static_cast<SearchClient*>(client)->OnResults(path, hits, indexFailed);
  };
  record.status = [](SearchStatusCode code, void* first, void* second, void* third, void* client) {
    static_cast<SearchClient*>(client)->OnStatus(code, first, second, third);
  };
  hasEnded_ = false;
  const SearchQueryKey key = start(&record, this);
  if (key > 0) Await(key);
  FinishReport();
  ReportLeftOut();
  return key > 0 || wasQueryRefused_;
}

void SearchClient::Await(SearchQueryKey key) {
  const auto isOver = [this] { return hasEnded_ || session_.IsCancelled(); };
  // An error ends the job in which it arose. The query's other jobs go on.
  for (int problemsBefore = session_.CountProblems();
       const auto error = Try([&] { IdleUntil(isOver); });
       problemsBefore = session_.CountProblems()) {
    if (session_.CountProblems() == problemsBefore) session_.Problem("", error->what());
  }
  if (!hasEnded_) search::CancelQuery(key);
}

void SearchClient::CheckSoundness(PDDoc doc, const std::string& name) {
  if (doc && host::DocumentFlags(doc) & kDocWasRepaired) {
    Complain(name, "the file is damaged; only what could be recovered was searched");
  }
}

void SearchClient::OnResults(Path* path, const _t_SearchPageHits* hits, bool indexFailed) {
  if (wasQueryRefused_) return;
  if (!indexFailed) {
    if (!path) return;
    if (IsAtLimit()) {
      hasLeftOutHits_ = true;
    } else {
      ReportOn(*path).Add(hits);
    }
  } else if (path && HasExtension(*path, ".pdx")) {
    Complain(NameOf(*path), IndexFault(*path).value_or(kIndexIsDamaged));
  } else {
    Complain(path ? NameOf(*path) : "",
             path ? DocumentIndexFault(*path, options_.boolean) : kIndexNotSearched);
  }
}

void SearchClient::OnStatus(SearchStatusCode code, void* first, void* second, void* third) {
  switch (code) {
    case kStatusQueryStarted: break;
    case kStatusQueryEnded: hasEnded_ = true; break;
    case kStatusQueryError: OnRefused(QueryFault(*static_cast<int32_t*>(first))); break;
    case kStatusQueryErrorText: OnRefused(Utf8Of(static_cast<HXText>(first))); break;
    default:
      if (Path* path = static_cast<SearchDocument*>(first)->path) {
        OnDocumentStatus(code, *path, second, third);
      }
  }
}

void SearchClient::OnDocumentStatus(SearchStatusCode code, Path& path, void* detail, void* third) {
  ++documentsMet_;
  switch (code) {
    case kStatusDocStart: ReportOn(path); break;
    // Of the two kinds of index, only one of many documents reports progress, as page 0 of 1
    // before the document's pages. A document's own index, in the cache, reports none.
    case kStatusSearchingIndex: ReportOn(path).SetSource(Source::kCache); break;
    case kStatusDocProgress:
      if (report_ && report_->GetSource() == Source::kCache) report_->SetSource(Source::kIndex);
      OnProgress(*static_cast<SearchProgress*>(detail));
      break;
    case kStatusDocEnd:
      FinishReport();
      CheckSoundness(host::FindOpenDocument(path.FileSys(), &path), NameOf(path));
      break;
    case kStatusExtractionError:
      Complain(NameOf(path),
               "page " + std::to_string(*static_cast<int32_t*>(detail) + 1) + " could not be read");
      break;
    case kStatusMissingDoc: Complain(NameOf(path), "the indexed document is missing"); break;
    // Said before the failed index, which then adds nothing.
    case kStatusNoRoomForIndex: Complain(NameOf(path), TemporaryFolderRoomFault()); break;
    case kStatusCacheFileRemoved:
      OnCacheFileRemoved(*static_cast<SearchDocument*>(detail)->path, path,
                         *static_cast<CacheFileFault*>(third));
      break;
    case kStatusDocSkipped:
      if (detail) {
        OnLeftOut(path, *static_cast<int32_t*>(detail));
      } else {
        OnSkipped(path);
      }
      break;
    default: break;
  }
}

// The document is searched without the file, so the answer is whole and the exit status follows
// it. The user may still want to know why the cache was slow, or what had been put in it.
void SearchClient::OnCacheFileRemoved(const Path& file, const Path& document,
                                      CacheFileFault fault) {
  session_.Note(file.DisplayText(), CacheFileFaultText(fault) + "; removed, and " +
                                        NameOf(document) + " searched without it");
}

void SearchClient::OnProgress(const SearchProgress& progress) {
  if (!report_) return;
  report_->PrintPages();
  if (!session_.Console().IsProgressDue()) return;
  session_.Console().ShowProgress(report_->Name() + ": page " + std::to_string(progress.page + 1) +
                                  " of " + std::to_string(progress.pageCount));
}

void SearchClient::OnSkipped(Path& path) {
  // Nobody expects to search an attachment that does not claim to be a PDF.
  if (!path.Local() && !HasExtension(path, ".pdf")) return;
  // A copy: finding the document's fault asks the host again, which replaces the last reason.
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
  const std::string lastReason = LastErrorReason();
  Complain(NameOf(path), DocumentFault(path).value_or("could not be searched: " + lastReason));
}

void SearchClient::OnLeftOut(const Path& path, int32_t limit) {
  if (leftOut_.count == 0) leftOut_ = {NameOf(path), 0, limit};
  ++leftOut_.count;
}

// One line for them all: they are left out for one reason, and there may be thousands.
void SearchClient::ReportLeftOut() {
  if (leftOut_.count == 0) return;
  const int32_t others = std::exchange(leftOut_.count, 0) - 1;
  Complain(leftOut_.first,
           (others > 0 ? "not searched, nor " + std::to_string(others) + " documents after it"
                       : std::string("not searched")) +
               ": no more than " + std::to_string(leftOut_.limit) +
               " documents of a kind can wait to be searched");
}

void SearchClient::OnRefused(const std::string& reason) {
  wasQueryRefused_ = true;
  Complain("", reason);
}

DocumentReport& SearchClient::ReportOn(const Path& path) {
  if (report_ && report_->IsAbout(path)) return *report_;
  FinishReport();
  return report_.emplace(options_, session_.Console(), path, NameOf(path));
}

void SearchClient::FinishReport() {
  if (!report_) return;
  report_->Finish();
  if (report_->HasHits()) ++documentsWithHits_;
  report_.reset();
}

void SearchClient::Complain(const std::string& name, const std::string& reason) {
  // One line a file: the first problem is the one that matters, and the host may have said it.
  if (!session_.HasProblemWith(name)) session_.Problem(name, reason);
}

}  // namespace plenavo
