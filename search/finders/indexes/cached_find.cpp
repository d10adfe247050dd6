#include "search/finders/indexes/cached_find.h"

#include <utility>

#include "common/documents/folder_items.h"
#include "common/registry/cab_calls.h"
#include "common/words/stemmer.h"
#include "host/api/words.h"
#include "indexing/cache/file_fault.h"
#include "indexing/cache/index_path.h"
#include "search/finders/indexes/search_engine.h"

namespace quelvix {

CIndexedFind::CIndexedFind(const DocumentSource& source, SearchQueryKey key,
                           std::string_view cacheKey)
    : DocumentFinder(JobKind::kCachedIndex, source, key), lock_(cacheKey) {}

CIndexedFind::~CIndexedFind() {
  indexer_.reset();
  DeleteTemporaryIndex();
}

bool CIndexedFind::DoWork() {
  if (IsStopped()) return false;
  if (!hits_.pages.empty()) return ReportNextPage();
  if (indexer_) {
    if (!indexer_->IdleTimeDoSomeWork()) return true;
    ranOutOfSpace_ = indexer_->RanOutOfSpace();
    indexer_.reset();
    built_ = true;
  }
  return FindIndex();
}

bool CIndexedFind::FindIndex() {
  if (!Document() && !Path()) return false;
  if (!OpenDocument()) {
    ReportAbandoned();
    return false;
  }
  if (!MatchFileNameCriteria()) return false;

  if (temporaryIndex_) {
    const bool isBuilt = StateOf(*temporaryIndex_) == IndexState::kPresent;
    return isBuilt ? Search(temporaryIndex_->path) : ReportUnbuilt();
  }
  const CachedIndex index = miPDDocGetIndexPath(Document());
  if (index.state == IndexState::kPresent) return Search(index.path);
  // A cache that could not take the index leaves the query to build one of its own.
  return StartBuilding(built_ || index.state != IndexState::kNone ||
                       !CCabCalls::GetBGIndexingEnabled());
}

// The index stays in the cache unless the cache is switched off or cannot take it, the document
// has no identifier to go by, or the background indexer is in the middle of it.
bool CIndexedFind::StartBuilding(bool ownIndex) {
  if (ownIndex) {
    temporaryIndex_ = NewTemporaryIndex();
    // Only an index that this finder has built may answer.
    const bool isFree = temporaryIndex_->state == IndexState::kNone ||
                        SearchDeleteThisBGIndex(temporaryIndex_->path);
    if (temporaryIndex_->path.empty() || !isFree) return ReportFailure();
  }
  indexer_ = std::make_unique<BackGroundIndexCreator>(temporaryIndex_, true);
  indexer_->AddToStack(Path());
  return true;
}

bool CIndexedFind::Search(const std::string& indexPath) {
  const Outcome outcome = PopulateAllHits(indexPath);
  const bool isOwnIndex = built_ || temporaryIndex_.has_value();
  DeleteTemporaryIndex();
  lock_.reset();
  if (outcome == Outcome::kUnusable && !isOwnIndex && Replace(indexPath)) return false;

  HandOnAttachments();
  StartDocument();
  CallClientStatusSearchingIndex();
  if (outcome != Outcome::kSearched) return ReportFailure();
  if (hits_.pages.empty()) return ReportWithoutPages();

  CallClientStatusDocRelavancy(1.0F);
  CallClientStatusDocCreationDate(info_->creationDate.get());
  CallClientStatusDocModDate(info_->modificationDate.get());
  hits_.BeginAt(Record().startPage);
  return true;
}

CIndexedFind::Outcome CIndexedFind::PopulateAllHits(const std::string& indexPath) {
  const CHXPathName file(indexPath.c_str(), false);
  SearchEngine engine;
  const int32_t opening = engine.InitCachedSearchEngine(indexPath);
  if (opening < 0) {
    fault_ = FaultOfCacheFile(file, kItemFile, opening);
    return Outcome::kUnusable;
  }
  // The index of another document under this one's key would answer for it.
  constexpr uint32_t kOnlyRecord = 1;
  CReadRecordData data = engine.RecordData(kOnlyRecord);
  const std::optional<CachedRecord> record = ReadCachedRecord(data);
  if (!record) return Outcome::kUnusable;
  if (!IsRecordOf(*record, Document())) {
    fault_ = kCacheFileOfAnotherDocument;
    return Outcome::kUnusable;
  }
  if (RefusesCriteriaBeyondIndexes()) return Outcome::kBadQuery;

  std::vector<RecordHits> found;
  const int32_t status =
      engine.ProcessQuery(gpQueryDataManager->GetHexQuery(Key(), kNewestWordFinderVersion,
                                                          HostLanguage().c_str(), false),
                          found);
  if (IsQueryError(status)) {
    FailQuery(status);
    return Outcome::kBadQuery;
  }
  if (status < 0) return Outcome::kUnusable;

  if (!found.empty()) {
    hits_ = MapHits(*record, found.front().positions);
    info_.emplace(record->summary);
  }
  return engine.TermSearchEngine() ? Outcome::kSearched : Outcome::kUnusable;
}

// A file that cannot be used, or a link whatever it names, would cost the document its hits. Once
// it is gone, which never touches what a link names, the document is searched as though it had no
// index, and so it gets one. An index that this finder built is not given a second chance.
bool CIndexedFind::Replace(const std::string& indexPath) {
  const CHXPathName file(indexPath.c_str(), false);
  // A folder goes with all that it holds.
  if (!GuardedOr(false, [&] { return CleanThisItem(file, false) == 0; })) return false;
  hits_ = {};
  info_.reset();
  CallClientStatusCacheFileRemoved(file, fault_);
  SearchAgain();
  return true;
}

bool CIndexedFind::ReportWithoutPages() {
  const bool isHitByName = IsHitByName();
  if (isHitByName || hits_.matchedWithoutPageHits) {
    SendDocInfo();
    CallClientResults(nullptr);
    if (!isHitByName) CountDocumentHit();
  }
  if (Record().IsStepwise()) {
    CallClientStatusNoHitsFoundEmbedded();
  } else {
    CallClientStatusDocEnd();
  }
  return false;
}

bool CIndexedFind::ReportNextPage() {
  SendDocInfo();
  if (nextPage_ < hits_.pages.size()) {
    CallClientResults(hits_.pages[nextPage_++], kHitsFromCache);
    return true;
  }
  CallClientStatusDocEnd();
  CountDocumentHit();
  return false;
}

bool CIndexedFind::ReportFailure() {
  StartDocument();
  CallClientResults(nullptr, true);
  return false;
}

// A full temporary folder is the user's to mend, and the host can name it.
bool CIndexedFind::ReportUnbuilt() {
  StartDocument();
  if (ranOutOfSpace_) CallClientStatusNoRoomForIndex();
  return ReportFailure();
}

void CIndexedFind::SendDocInfo() const {
  if (!info_) return;
  CallClientStatusDocTitle(info_->title.get());
  CallClientStatusDocAuthor(info_->author.get());
  CallClientStatusDocSubject(info_->subject.get());
  CallClientStatusDocKeywords(info_->keywords.get());
}

void CIndexedFind::DeleteTemporaryIndex() {
  if (temporaryIndex_) SearchDeleteThisBGIndex(std::exchange(temporaryIndex_, std::nullopt)->path);
}

}  // namespace quelvix
