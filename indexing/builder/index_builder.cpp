// The builder's way through its documents. Its sessions and data files are in builder_sessions.cpp.

#include "indexing/builder/index_builder.h"

#include <algorithm>
#include <utility>

#include "common/documents/attachments.h"
#include "common/documents/book_keeper.h"
#include "common/registry/index_paths.h"

namespace quelvix {
namespace {

constexpr int32_t kIndexingCodes = kProgressBuilt - kProgressIndexing;
// With more documents, progress is told by documents alone.
constexpr size_t kMaxDocumentsWithPageProgress = 4;
constexpr uint32_t kMinFreeSpaceForPage = 10'000;

}  // namespace

CIndex::~CIndex() {
  Guarded([this] {
    EndUnfinishedSession();
    session_.DeleteManager();
    CloseDocument();
    if (gpSPDDocBookKeeper) gpSPDDocBookKeeper->CleanUP();
    // The index folder may go now, and the engine must not go on using it.
    SetZephrelTempFolder();
  });
}

void CIndex::OpenIndex(const CHXPathName& folder, int32_t pagesPerStep) {
  folder_ = folder;
  pagesPerStep_ = pagesPerStep;
  stemmer_.emplace();
  rules_.emplace(settings_.options, settings_.interestingTags);
}

uint32_t CIndex::GetStemmingLocale() { return CStemmer::GetStemmingLocale(HostLanguage()); }

bool CIndex::AddToFileList(const CHXPathName& path, bool skipSecurity, const Progress& progress) {
  return files_.AddToFileList(path, skipSecurity,
                              {folder_, settings_.options.addDocumentIds, progress});
}

CIndex::Counts CIndex::GetCounts() const {
  Counts counts = counts_;
  counts.filesAdded = files_.filesAdded;
  counts.documentsSkipped += files_.documentsSkipped;
  return counts;
}

CIndex::Result CIndex::IndexData(const Progress& progress) {
  if (session_.IsEnding()) return Result::kMoreWork;

  switch (stage_) {
    case Stage::kListing: return Analyze();
    case Stage::kIndexing:
      if (document_) return IndexPages(progress);
      if (taken_ == files_.toIndex.size()) return IndexCloseThread(Stage::kEndingLastDataFile);
      if (IsCurrentIndexFull()) return IndexCloseThread(Stage::kEndingFullDataFile);
      return StartNextDocument(progress);
    case Stage::kEndingFullDataFile:
      stage_ = session_.Finish() && CreateDistributedIndex() ? Stage::kIndexing : Stage::kOver;
      return stage_ == Stage::kIndexing ? Result::kMoreWork : outcome_;
    case Stage::kEndingLastDataFile: return FinishLastDataFile();
    case Stage::kOver: break;
  }
  return outcome_;
}

CIndex::Result CIndex::Analyze() {
  stage_ = Stage::kOver;
  volumeIsFull_ = !files_.AnalyzeFileInfo(folder_);
  if (volumeIsFull_) return outcome_;
  if (files_.toIndex.empty()) {
    return outcome_ = files_.stale.empty() ? Result::kNothingToIndex : Result::kFinished;
  }
  if (!StartIndexing()) return outcome_;
  stage_ = Stage::kIndexing;
  return Result::kMoreWork;
}

CIndex::Result CIndex::StartNextDocument(const Progress& progress) {
  CTabulonFileInfo& entry = files_.entries[files_.toIndex[taken_++]];
  document_ = ListedDocument::Open(entry);
  if (taken_ == 1 || !entry.isAttachment) {
    inCollection_ = document_ && IsPortableCollection(document_->Doc());
  }
  if (!document_) {
    entry.state = CTabulonFileInfo::State::kLeftOut;
    if (entry.isPdf) ++counts_.documentsSkipped;
    return Result::kMoreWork;
  }

  writer_.emplace(*document_, session_.Indexer(), *stemmer_, *rules_);
  if (!std::exchange(isFirstRecord_, false) && !session_.IncrementRecord()) return Result::kFailed;
  return progress.Report(DocumentProgress()) ? Result::kMoreWork : Result::kStopped;
}

CIndex::Result CIndex::IndexPages(const Progress& progress) {
  for (int32_t page = 0; page < pagesPerStep_; ++page) {
    if (!ReportPage(progress)) return Result::kStopped;
    if (!HasRoomForPage() || !writer_->IndexPage()) return Result::kFailed;
    if (writer_->IsPastLastPage()) return FinishDocument() ? Result::kMoreWork : Result::kFailed;
  }
  return Result::kMoreWork;
}

// The documents share the codes of this stage evenly, and the passes of each its share.
bool CIndex::ReportPage(const Progress& progress) const {
  if (files_.toIndex.size() > kMaxDocumentsWithPageProgress) return true;

  const int64_t share = kIndexingCodes / std::ssize(files_.toIndex);
  const int64_t passes = int64_t{document_->PageCount()} + 1;
  const int64_t pass = int64_t{writer_->Page()} + 2;  // From 1.
  if (pass % std::max<int64_t>(passes / share, 1) != 0) return true;
  return progress.Report(DocumentProgress() + static_cast<int32_t>(share * pass / passes));
}

int32_t CIndex::DocumentProgress() const {
  return kProgressIndexing +
         static_cast<int32_t>(kIndexingCodes * (taken_ - 1) / files_.toIndex.size());
}

bool CIndex::FinishDocument() {
  if (!writer_->StoreAndDestroyPageMap(inCollection_)) return false;
  ++counts_.documentsIndexed;
  if (document_->Entry().isAttachment) ++counts_.attachmentsIndexed;
  counts_.pagesIndexed += writer_->PagesIndexed();
  CloseDocument();
  return true;
}

void CIndex::CloseDocument() {
  writer_.reset();
  document_.reset();
}

bool CIndex::HasRoomForPage() {
  volumeIsFull_ = host::FreeSpace(folder_.fileSys(), folder_.get()) < kMinFreeSpaceForPage;
  return !volumeIsFull_;
}

bool CIndex::RanOutOfSpace() const {
  return volumeIsFull_ || session_.LastError() == kIxWriteError ||
         (writer_ && writer_->Status() == kIxWriteError);
}

}  // namespace quelvix
