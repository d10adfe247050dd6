// How embedding jobs start, get their turns and end.

#include "indexing/embedding/embed_index.h"

#include <utility>

#include "common/documents/document_facts.h"
#include "indexing/embedding/definition_file.h"
#include "indexing/embedding/embedding_job.h"

namespace quelvix {
namespace {

using State = EmbeddingJob::State;

// Without a path when the host has no temporary folder.
CHXPathName TemporaryDefinitionPath() {
  CHXPathName path;
  if (path.initSpecialFolder(kCategoryUser, kFolderTemporary, true) != 0) return {};
  path.appendFile(kEmbeddedIndexName, kDefinitionExtension);
  return path;
}

}  // namespace

CEmbedIndex::CEmbedIndex() = default;

CEmbedIndex::~CEmbedIndex() { RemoveIdleProc(); }

void CEmbedIndex::RegisterProgressProc(ProgressProc procedure, void* clientData) {
  if (!job_) progress_ = {procedure, clientData};
}

void CEmbedIndex::RegisterReportProc(SearchEmbedReportProc procedure, void* clientData) {
  if (job_) return;
  reportProc_ = procedure;
  reportData_ = clientData;
}

bool CEmbedIndex::EmbedIndexReportProcWrapper(int32_t code, int32_t total, void* manager,
                                              int32_t /*skipped*/) {
  const auto* self = static_cast<CEmbedIndex*>(manager);
  if (!self || !self->reportProc_) return false;
  const auto percent = static_cast<float>(100.0 * code / total);
  const SearchEIStatus status = code == kProgressFailed ? kEmbeddingFailed : kEmbeddingOk;
  return self->reportProc_(percent, status, self->reportData_) != 0;
}

bool CEmbedIndex::EmbedIndexInPDF(const CHXPathName& path) {
  if (job_ || !path) return false;
  CHXPathName definition = TemporaryDefinitionPath();
  if (!definition) return false;
  OwnedDocument document = TryOpenDocument(path);
  if (!document) return false;

  auto job = std::make_unique<EmbeddingJob>(path, std::move(document), std::move(definition),
                                            progress_, silent_);
  job->AddBuildJob();
  const host::IdleProc idleProc = host::Bound(EmbedIndexIdleProc);
  host::AddIdleProc(idleProc, nullptr, 0);
  idleProc_ = idleProc;
  job_ = std::move(job);
  return true;
}

bool CEmbedIndex::EmbedIndexInPDFDoc(PDDoc doc) {
  return !job_ && doc && EmbedIndexInPDF(PathOfDocument(doc));
}

bool CEmbedIndex::CanDeleteSearchIndex() const { return !job_ || !job_->IsSavingFreshIndex(); }

void CEmbedIndex::EmbedIndexIdleProc(void* /*clientData*/) {
  if (!gpCEmbedIndexObj) return;
  if (const auto error = CatchError([] { gpCEmbedIndexObj->IdleTime_DoSomeWork(); })) Raise(*error);
}

void CEmbedIndex::IdleTime_DoSomeWork() {
  // An alert or a progress procedure may let the host idle in the middle of a step.
  if (!job_ || std::exchange(stepping_, true)) return;
  const std::optional<HXError> error = CatchError([this] { TakeStep(); });
  stepping_ = false;
  if (error) Raise(*error);
}

void CEmbedIndex::TakeStep() {
  const State state = job_->GetState();
  if (state == State::kSaved) {
    CompleteTheProcess();
  } else if (state != State::kStopped && state != State::kFailed) {
    job_->Step();
  } else if (job_->Abort()) {
    if (gOnBuildAborted && !silent_) Guarded(gOnBuildAborted);
    CompleteTheProcess();
  }
}

// The job's files are gone before its end is reported, so that the client may start the next one.
void CEmbedIndex::CompleteTheProcess() {
  RemoveIdleProc();
  const bool failed = job_->GetState() == State::kFailed;
  const int32_t skipped = failed ? 0 : job_->SkippedDocuments();
  job_.reset();
  std::exchange(progress_, {}).Report(failed ? kProgressFailed : kProgressEnded, skipped);
}

void CEmbedIndex::RemoveIdleProc() {
  if (const host::IdleProc idleProc = std::exchange(idleProc_, nullptr)) {
    Guarded([idleProc] { host::RemoveIdleProc(idleProc, nullptr); });
  }
}

}  // namespace quelvix
