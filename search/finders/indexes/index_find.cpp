/*
 * Runs a query against an index and reports the matches step by step. The first DoWork opens the
 * index, turns the engine's hits into `documents_` and closes it again; later calls walk that list
 * with `current_`, `isNewDocument_` and `nextPage_`. If an embedded index fails, its extracted
 * copy is deleted and the search is run once more on a fresh one. Paths are resolved only when a
 * document is reported, and SetHXPathName has to come before the status calls about it.
 */
#include "search/finders/indexes/index_find.h"

#include <algorithm>
#include <utility>

#include "common/documents/book_keeper.h"
#include "common/documents/folder_items.h"
#include "common/plugin_state.h"
#include "common/registry/cab_calls.h"
#include "common/registry/index_kinds.h"
#include "common/registry/index_paths.h"
#include "common/registry/index_properties.h"
#include "host/api/viewer.h"
#include "indexing/builder/index_folder.h"
#include "indexing/cache/file_fault.h"
#include "indexing/embedding/embed_index.h"
#include "search/finders/indexes/document_locator.h"

namespace quelvix {
namespace {

// Keeps a weak match visible: 1 word hit where the best document has 40 would give 0.025 and is
// reported as 0.1.
constexpr float kLeastRelevance = 0.1F;

class WaitCursor {
 public:
  WaitCursor() { host::SetCursor(host::StandardCursor(kWaitCursor)); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
  ~WaitCursor() {
    Guarded([this] { host::SetCursor(before_); });
  }

 private:
  // Initialized before the constructor's body runs, so it holds the cursor from before the change.
  const QVCursor before_ = host::CurrentCursor();
};

// No path unless the folder is the cache's to delete.
CHXPathName ExtractedFolderOf(const CHXPathName& definition) {
  CHXPathName folder = definition.getParent();
  if (!gpCacheDir || !ComparePaths(folder.getParent(), *gpCacheDir)) folder.clear();
  return folder;
}

}  // namespace

CTabulonIndexFind::CTabulonIndexFind(const CHXPathName& definition, SearchQueryKey key,
                                     int32_t dummyWords)
    : CFindBase(JobKind::kIndex, key),
      definition_(definition),
      folder_(GetIndexFolderPath(definition)),
      dummyWords_(dummyWords) {}

// Setting `carrier_` is what makes the index count as embedded. `extractedFolder_` stays empty for
// a definition outside the cache folder, and then nothing is deleted, whatever
// `discardExtractedCopy_` says.
CTabulonIndexFind::CTabulonIndexFind(const EmbeddedIndexFiles& files, SearchQueryKey key)
    : CFindBase(JobKind::kIndex, key),
      definition_(files.definition),
      folder_(GetIndexFolderPath(files.definition)),
      carrier_(files.document),
      extractedFolder_(ExtractedFolderOf(files.definition)),
      discardExtractedCopy_(files.certifiedOrSecured || !CCabCalls::GetBGIndexingEnabled()),
      replacedCopy_(files.replaced) {}

// Deletes the copy at the end if the constructor or ReportFailure asked for it. Guarded keeps a
// host error from leaving the destructor.
CTabulonIndexFind::~CTabulonIndexFind() {
  if (!discardExtractedCopy_ || !extractedFolder_) return;
  Guarded([this] { myEnumFolderAndDelete(extractedFolder_, kWholeFolder); });
}

// Does one step and answers whether to call again. A document with two pages takes four steps:
// facts, page, page, end.
bool CTabulonIndexFind::DoWork() {
  if (IsStopped()) return false;
  if (!std::exchange(searched_, true)) {
    if (!SearchIndex() && !SearchFreshCopy()) {
      ReportFailure();
      // Documents read before the failure are still reported in the steps that follow.
      return !documents_.empty();
    }
    // Told only now, when the copy that took the place of the old one has answered.
    if (replacedCopy_) {
      SetHXPathName(carrier_);
      CallClientStatusCacheFileRemoved(replacedCopy_->first, replacedCopy_->second);
    }
    if (documents_.empty() && IsEmbedded() && Record().IsStepwise()) {
      SetHXPathName(carrier_);
      CallClientStatusNoHitsFoundEmbedded();
    }
    return !documents_.empty();
  }
  if (current_ == documents_.size()) return false;

  HitDocument& document = documents_[current_];
  if (std::exchange(isNewDocument_, false)) {
    const CFileInfo info(document.summary);
    // A document left out here gets neither a start nor an end, so the client sees the two in
    // pairs.
    if (Locate(document, info)) {
      ReportFacts(document, info);
    } else {
      MoveToNextDocument();
    }
  } else if (nextPage_ < document.hits.pages.size()) {
    CallClientResults(document.hits.pages[nextPage_++]);
  } else {
    ReportEnd(document);
    MoveToNextDocument();
  }
  return true;
}

// False means that the index could not be read in full, which for an embedded index leads to a
// fresh copy. A refused or faulty query therefore answers true: another copy would not help. The
// engine is local, so the index is closed before SearchFreshCopy deletes its folder.
bool CTabulonIndexFind::SearchIndex() {
  // SearchFreshCopy runs this a second time, so what the first try gathered must go.
  documents_.clear();
  mostWordHits_ = 1;
  if (IsEmbedded() && !definition_.isExistingFile()) RestoreExtractedCopy();
  // Moves along with the checks, so that after a failure FaultOfCopy can name the item reached
  // last.
  failedFile_ = definition_;
  if (!definition_.isExistingFile()) return false;
  IndexSearchSettings settings;
  if (Guarded([&] { settings = CIndexProperties::GetSearchSettings(definition_); })) return false;
  warnForChangedDocs_ = settings.warnForChangedDocs;

  failedFile_ = folder_;
  if (!folder_.isExistingFolder()) return false;
  const std::optional<std::string> path = GetFullPath(GetZephrelIndexPath(definition_));
  const std::optional<std::string> dataFolder = GetMDFolderPath(folder_);
  SearchEngine engine;
  if (!path || !dataFolder || !engine.InitSearchEngine(*path, *dataFolder)) return false;
  if (RefusesCriteriaBeyondIndexes()) return true;

  const WaitCursor cursor;
  // Points into `settings`, which must live until the query has been built.
  const char* locale = settings.stemmingLocale ? settings.stemmingLocale->c_str() : nullptr;
  std::vector<RecordHits> found;
  const int32_t status = engine.ProcessQuery(
      gpQueryDataManager->GetHexQuery(Key(), settings.wordFinderVersion, locale, true), found);
  if (IsQueryError(status)) {
    FailQuery(status);
    return true;
  }
  // The records are read through the open session, so closing comes last. If an earlier part
  // fails, the engine's destructor closes the index.
  return status >= 0 && PopulateAllHits(engine, found) && engine.TermSearchEngine();
}

// Copies of one PDF share an extracted index, which the finder of another copy may have discarded.
void CTabulonIndexFind::RestoreExtractedCopy() {
  const OwnedDocument doc = TryOpenDocument(carrier_);
  CHXPathName definition;
  bool certifiedOrSecured = false;
  // The returned path is not used: SearchIndex looks again whether `definition_` exists.
  if (doc) CEmbedIndex::ExtractEmbeddedIndex(doc.get(), definition, certifiedOrSecured);
}

// A copy that an earlier search left may have been spoiled since. Whether it was the copy is known
// once a fresh one, from the document, has answered, and only then is the user told of it.
bool CTabulonIndexFind::SearchFreshCopy() {
  if (!IsEmbedded() || !extractedFolder_) return false;
  // The fault must be determined before the folder is deleted, as it is read from the files
  // themselves.
  const auto [file, fault] = FaultOfCopy();
  // Without the folder, the search copies the index out anew.
  if (!myEnumFolderAndDelete(extractedFolder_, kWholeFolder) || !SearchIndex()) return false;
  SetHXPathName(carrier_);
  CallClientStatusCacheFileRemoved(file, fault);
  return true;
}

// What lies at a name of the copy goes first; the step that failed names a file that looked sound.
SpoiledCacheFile CTabulonIndexFind::FaultOfCopy() const {
  const std::pair<CHXPathName, HXItemKind> items[] = {{definition_, kItemFile},
                                                      {folder_, kItemFolder},
                                                      {MainIndexPath(folder_), kItemFile},
                                                      {DataFilePath(folder_, 1), kItemFile}};
  for (const auto& [item, kind] : items) {
    if (!IsOfKind(item, kind)) return {item, FaultOfCacheFile(item, kind, kIxOk)};
  }
  // A second pass, so that a missing item is named before one that is there but cannot be read.
  for (const auto& [item, kind] : items) {
    if (kind == kItemFile && !CanBeRead(item)) return {item, kCacheFileUnreadable};
  }
  return {failedFile_, kCacheFileDamaged};
}

bool CTabulonIndexFind::PopulateAllHits(const SearchEngine& engine,
                                        const std::vector<RecordHits>& found) {
  const IndexVersion version = IndexGetMajorAndMinorVersions(definition_).value_or(IndexVersion());
  const IndexRecordFormat format{version.major, version.minor, static_cast<uint32_t>(dummyWords_)};
  // A record that cannot be read leaves out its document only, yet makes the index's answer "could
  // not be searched": the user must not take a short answer for a whole one.
  bool readAll = true;
  for (const RecordHits& record : found) {
    if (!PopulateDocumentHits(engine.RecordData(record.record), format, record)) readAll = false;
  }
  return readAll;
}

// False only for a record that cannot be read. One that is filtered out, or has no hit left after
// mapping, answers true and is simply not added.
bool CTabulonIndexFind::PopulateDocumentHits(CReadRecordData data, const IndexRecordFormat& format,
                                             const RecordHits& found) {
  std::optional<IndexRecord> record = ReadIndexRecord(data, format);
  if (!record) return false;
  // Must come before the moves below, since it reads the record's path and attachment.
  if (!DoContinueProcessingDoc(*record)) return true;

  HitDocument document{.storedPath = std::move(record->path),
                       .summary = std::move(record->summary),
                       .attachment = std::move(record->attachment),
                       .hits = MapHits(*record, found.positions)};
  if (!document.hits.IsMatch()) return true;
  std::copy_n(record->modificationId.begin(), kModificationIdSize, document.modificationId.begin());
  // Reorders the pages to begin at the query's start page, which is done for an embedded index
  // only.
  if (IsEmbedded()) document.hits.BeginAt(Record().startPage);
  mostWordHits_ = std::max(mostWordHits_, document.hits.wordCount);
  documents_.push_back(std::move(document));
  return true;
}

// Without refine paths only the attachment setting counts. With them, an attachment passes only in
// an embedded index, and every other document by its path.
bool CTabulonIndexFind::DoContinueProcessingDoc(const IndexRecord& record) const {
  if (record.NeedsAttachmentSearch() && !(Record().where & kWhereAttachments)) return false;
  if (!Record().IsRefined()) return true;
  if (record.attachment) return IsEmbedded() && IsAttachmentAdmitted(*record.attachment, Record());
  // An embedded index goes wherever its document goes, whatever path it stores.
  return Record().Admits(IsEmbedded() ? carrier_ : GetFilePath(record.path));
}

CHXPathName CTabulonIndexFind::GetFilePath(const std::string& storedPath) const {
  const CHXText text = CHXText::FromUtf8(storedPath);
  return CHXPathName::Adopt(host::MakePath(folder_.fileSys(), host::AtomFromName(kPathFromDIText),
                                           text.get(), folder_.get()),
                            folder_.fileSys());
}

// A damaged copy of an embedded index goes, so that the next search takes a fresh one.
void CTabulonIndexFind::ReportFailure() {
  discardExtractedCopy_ = true;
  SetHXPathName(IsEmbedded() ? carrier_ : definition_);
  CallClientResults(nullptr, true);
}

// False drops the document. A file that cannot be found is reported as missing but stays a hit, so
// its facts and pages still follow.
bool CTabulonIndexFind::Locate(const HitDocument& document, const CFileInfo& info) {
  const CHXPathName stored = IsEmbedded() ? carrier_ : GetFilePath(document.storedPath);
  if (!stored) return false;
  const CHXPathName found = stored.isExistingFile()
                                ? stored
                                : TryLocatingFile(stored.getParent(), document.modificationId);
  // LocateAttachment starts from this path, so it must be set first, even to a file that is
  // missing.
  SetHXPathName(found ? found : stored);
  if (document.attachment) return LocateAttachment(*document.attachment, info);
  if (!found) ReportMissing(stored, info);
  return true;
}

bool CTabulonIndexFind::LocateAttachment(const _t_SearchAttachmentInfo& chain,
                                         const CFileInfo& info) {
  const LocatedAttachment located = GetPathNameAndAcquireParentDoc(Path(), chain);
  // Comes before the missing report, so that an attachment that could not meet the criteria is
  // dropped silently, judged by its stored name if it has no path.
  if (IsNonPDFDocAndAdvanceSearchCriteriaON(chain, located.path, Record())) return false;
  if (!located.path) {
    ReportMissing(located.parentPath, info);
    return true;
  }
  // `located` lets go of the parent document on return, so the book keeper must be told before
  // that.
  if (gpSPDDocBookKeeper) gpSPDDocBookKeeper->BookKeepThisDoc(located.parent.get());
  SetHXPathName(located.path);
  return true;
}

void CTabulonIndexFind::ReportMissing(const CHXPathName& path, const CFileInfo& info) const {
  CallClientStatusDocTitle(info.title.get());
  CallClientStatusMissingDoc(path);
}

void CTabulonIndexFind::ReportFacts(const HitDocument& document, const CFileInfo& info) const {
  // The share of the best document's word hits: 3 against 12 gives 0.25. `mostWordHits_` starts at
  // 1, so a search that matched only file names does not divide by zero.
  const auto share = static_cast<float>(static_cast<double>(document.hits.wordCount) /
                                        static_cast<double>(mostWordHits_));
  CallClientStatusDocStart();
  CallClientStatusSearchingIndex();
  CallClientStatusDocRelavancy(std::max(share, kLeastRelevance));
  CallClientStatusDocCreationDate(info.creationDate.get());
  CallClientStatusDocModDate(info.modificationDate.get());
  if (warnForChangedDocs_) CallClientStatusDocModID(document.modificationId);
  CallClientStatusDocTitle(info.title.get());
  CallClientStatusDocAuthor(info.author.get());
  CallClientStatusDocKeywords(info.keywords.get());
  CallClientStatusDocSubject(info.subject.get());
  CallClientStatusDocProgress(0, 1, 0);
}

void CTabulonIndexFind::ReportEnd(const HitDocument& document) const {
  // A match outside the pages has no page to send, so an empty result stands for it.
  if (document.hits.pages.empty()) {
    CallClientResults(nullptr);
    if (IsEmbedded() && Record().IsStepwise()) CallClientStatusNoHitsFoundEmbedded();
  }
  CallClientStatusDocEnd();
  CountDocumentHit();
}

void CTabulonIndexFind::MoveToNextDocument() {
  // Frees the hits but keeps the entry, because `current_` is compared with the size of the list.
  documents_[current_++].hits = {};
  isNewDocument_ = true;
  nextPage_ = 0;
}

}  // namespace quelvix
