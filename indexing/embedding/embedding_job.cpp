#include "indexing/embedding/embedding_job.h"

#include <thread>
#include <utility>

#include "common/documents/folder_items.h"
#include "common/registry/index_paths.h"
#include "indexing/builder/index_folder.h"
#include "indexing/cache/cache_files.h"
#include "indexing/embedding/definition_file.h"
#include "indexing/embedding/embed_index.h"
#include "indexing/embedding/embedded_form.h"
#include "indexing/pages/document_state.h"
#include "support/alerts/alert.h"
#include "support/platform/ticks.h"

namespace quelvix {
namespace {

using State = EmbeddingJob::State;

constexpr uint32_t kTicksPerSlice = 30;
constexpr int32_t kPagesPerStep = 1;

void RemoveUnfinishedFiles(const CHXPathName& folder) {
  for (const _t_CHXFileItem& item : myEnumCacheFolder(folder, {.files = true})) {
    if (item.path.getExtension() == kUnfinishedExtension) item.path.rmFile();
  }
}

}  // namespace

EmbeddingJob::EmbeddingJob(CHXPathName documentPath, OwnedDocument document, CHXPathName definition,
                           Progress progress, bool silent)
    : documentPath_(std::move(documentPath)),
      document_(std::move(document)),
      definition_(std::move(definition)),
      indexFolder_(GetIndexFolderPath(definition_)),
      progress_(progress),
      silent_(silent) {}

EmbeddingJob::~EmbeddingJob() {
  while (!Abort()) std::this_thread::yield();
  document_.reset();
  CleanUpPDXTempFiles();
}

void EmbeddingJob::AddBuildJob() {
  const bool loaded = GuardedOr(false, [this] {
    return CreatePDXFile(definition_) &&
           CIndexProperties().set(definition_) == CIndexProperties::kLoaded;
  });
  if (!loaded) state_ = State::kFailed;
}

void EmbeddingJob::Step() {
  if (const std::optional<HXError> error = CatchError([this] { state_ = TakeStep(); })) {
    state_ = State::kFailed;
    Raise(*error);
  }
}

bool EmbeddingJob::Abort() {
  if (!builder_) return true;
  if (!builder_->TerminateAllThreads()) return false;
  builder_->AbortIndexingSession();
  builder_.reset();
  return true;
}

State EmbeddingJob::TakeStep() {
  switch (state_) {
    case State::kNew: return progress_.Report(kProgressNewJob) ? NewJobInit() : State::kStopped;
    case State::kCollecting: return CollectFileList();
    case State::kStartingBuild: return InitBuildProcess();
    case State::kBuilding: return BuildNewIndex();
    case State::kBuildFinished: return IndexingJobFinished();
    case State::kEmbedding: return EmbedTheIndexStream();
    default: return state_;
  }
}

State EmbeddingJob::Report(int32_t code, State next) const {
  return progress_.Report(code) ? next : State::kStopped;
}

State EmbeddingJob::NewJobInit() {
  if (!indexFolder_.isExistingFolder() && !indexFolder_.createFolder(true)) return State::kFailed;
  builder_ = std::make_unique<CIndex>();
  builder_->OpenIndex(indexFolder_, kPagesPerStep);
  return Report(kProgressCollecting, State::kCollecting);
}

State EmbeddingJob::CollectFileList() {
  const bool added = builder_->AddToFileList(documentPath_, true, progress_);
  if (builder_->Files().abortRequested) return State::kStopped;
  return added ? Report(kProgressIndexing, State::kStartingBuild) : State::kFailed;
}

State EmbeddingJob::InitBuildProcess() const { return Report(kProgressIndexing, State::kBuilding); }

State EmbeddingJob::BuildNewIndex() {
  const uint32_t start = GetCPUTicks();
  CIndex::Result result;
  do {
    result = builder_->IndexData(progress_);
  } while (result == CIndex::Result::kMoreWork && !builder_->IsWaitingOnThread() &&
           GetCPUTicks() - start < kTicksPerSlice);

  switch (result) {
    case CIndex::Result::kMoreWork: return State::kBuilding;
    case CIndex::Result::kFinished: return FinishBuild();
    case CIndex::Result::kStopped: return State::kStopped;
    default:
      // Told of a full disk, the user can free space and try again.
      if (builder_->RanOutOfSpace() && !silent_) CAlert::Error(IDS_SAVEFAILED_DISK_FULL);
      return State::kFailed;
  }
}

// An index without the PDF itself would hide all of its words from every later search.
State EmbeddingJob::FinishBuild() {
  skippedDocuments_ = builder_->GetCounts().documentsSkipped;
  const bool isLeftOut =
      builder_->Files().entries.front().state == CTabulonFileInfo::State::kLeftOut;
  if (isLeftOut || !builder_->CloseIndex()) return State::kFailed;
  return Report(kProgressBuilt, State::kBuildFinished);
}

State EmbeddingJob::IndexingJobFinished() {
  // An unfinished definition, cut short or without the index's language, could make the embedded
  // index fail, or be searched with the stems of another language.
  if (!CompletePDXFile(definition_, builder_->GetCounts())) return State::kFailed;
  builder_.reset();
  RemoveUnfinishedFiles(indexFolder_);
  return Report(kProgressDefinitionDone, State::kEmbedding);
}

// A document carries one data file, so an index that outgrew it cannot go in. A file whose damage
// showed while the index was built can only be written anew, which takes away what another
// program appended to it and the signatures over that: only the user may agree to it.
State EmbeddingJob::EmbedTheIndexStream() {
  if (const CHXPathName secondDataFile = DataFilePath(indexFolder_, 2);
      secondDataFile.isExistingFile()) {
    secondDataFile.rmFile();
    if (!silent_) CAlert::Error(IDS_ERROR_CANT_EMBED_GENERIC);
    return State::kFailed;
  }
  // The index would not know of a change that was made while it was built.
  if (HasUnsavedChanges(document_.get())) return State::kFailed;
  if (host::DocumentFlags(document_.get()) & kDocWasRepaired) {
    if (!gMaySaveDamagedDocument) return State::kFailed;
    if (!gMaySaveDamagedDocument()) return State::kStopped;
  }
  if (!SaveWithIndex()) return State::kFailed;
  return Report(kProgressSaved, State::kSaved);
}

// A first index is appended, so that the file still begins with its own bytes. An index that
// replaces another is saved collecting garbage, so that the old one's streams can be left out:
// where they stayed behind unused, every update would make the file larger by a whole index.
bool EmbeddingJob::SaveWithIndex() {
  const PDDoc doc = document_.get();
  const std::optional<ZamObj> oldEntry = FindIndexEntry(doc);
  if (!GuardedOr(false, [&] { return PutIndexEntry(doc, definition_, indexFolder_); }))
    return false;

  savingFreshIndex_ = true;
  const HXError error = Guarded([&] {
    host::SetWillSaveHandler(host::Bound(ZamDocWillSaveNotification), kZamWillSaveHandlerVersion,
                             this);
    host::SaveDocument(doc, oldEntry ? kSaveWhole | kSaveCollectGarbage : kSaveIncremental);
  });
  savingFreshIndex_ = false;
  host::SetWillSaveHandler(nullptr, kZamWillSaveHandlerVersion, nullptr);
  // The file on disk still holds what it held, and so must the open document.
  if (error) RestoreIndexEntry(doc, oldEntry);
  return !error;
}

void EmbeddingJob::ZamDocWillSaveNotification(ZamDoc objects, int16_t stage, void* self) {
  auto& job = *static_cast<EmbeddingJob*>(self);
  if (stage != kZamStageBeforeWriting) return;
  const PDDoc doc = host::DocumentOfObjects(objects);
  if (doc == job.document_.get() && EmbedModIDInPieceInfo(doc)) job.savingFreshIndex_ = false;
}

void EmbeddingJob::CleanUpPDXTempFiles() {
  Guarded([this] { myEnumFolderAndDelete(indexFolder_, kWholeFolder); });
  Guarded([this] { definition_.rmFile(); });
}

}  // namespace quelvix
