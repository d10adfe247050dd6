// How the Manage Embedded Index dialog follows the embedding job.

#include <utility>

#include "indexing/builder/progress.h"
#include "shell/dialogs/embed_dialog.h"
#include "support/alerts/alert.h"

namespace quelvix {
namespace {

// Kept for the whole process and not reset between jobs or dialogs.
int32_t gLastProgressCode = 0;

}  // namespace

bool CEmbedIndexMainKVXDialog::EmbedIndexProgressProc(int32_t code, int32_t total,
                                                      void* /*clientData*/, int32_t skipped) {
  // The new code is stored even when no dialog is open. A repeated code is answered with true
  // before the stop flag is looked at, so a stop takes effect at the next change of code.
  if (std::exchange(gLastProgressCode, code) == code || !embedIndexMainDialog) return true;
  embedIndexMainDialog->ShowProgress(code, total);
  embedIndexMainDialog->ShowStage(code, skipped);
  // Read after the display calls, so a stop requested while they run is already counted.
  return !embedIndexMainDialog->stopRequested_;
}

void CEmbedIndexMainKVXDialog::ShowProgress(int32_t code, int32_t total) const {
  const bool endedEarly = code < 0 || (code == kProgressEnded && stopRequested_);
  // This also keeps a total of zero out of the division below.
  if (endedEarly || total <= 0) return UpdateProgress(0, false);
  const bool isCollecting = code >= kProgressCollecting && code < kProgressIndexing;
  // The code doubles as the amount done: code 30 of a total of 120 gives 25 percent. Multiplying
  // by 100.0 works in floating point, so a large code cannot overflow. During collecting the bar
  // moves but the number is hidden.
  UpdateProgress(static_cast<int32_t>(code * 100.0 / total), !isCollecting);
}

void CEmbedIndexMainKVXDialog::ShowStage(int32_t code, int32_t skipped) const {
  switch (code) {
    case kProgressNewJob: return UpdateStatus(IDS_EMBEDDING_JOB_BEING_PROCESSED);
    case kProgressCollecting:
      // No button works while documents are collected, nor after kProgressDefinitionDone while the
      // document is saved. Stop is offered from kProgressIndexing until then.
      EnableButtons(StatusEmbeddedIndex::kUnknown, {});
      return UpdateStatus(IDS_SCANNING_DOCUMENTS);
    case kProgressIndexing:
      EnableButtons(StatusEmbeddedIndex::kUnknown, {.stop = true});
      return UpdateStatus(IDS_INDEXING);
    case kProgressBuilt: return UpdateStatus(IDS_EMBEDDING_INDEX);
    case kProgressDefinitionDone:
      EnableButtons(StatusEmbeddedIndex::kUnknown, {});
      return UpdateStatus(IDS_SAVING_DOCUMENT);
    case kProgressSaved: return UpdateStatus(IDS_POST_PROCESSING);
    case kProgressEnded: return ShowEnd(skipped);
    case kProgressFailed: return ShowFailure();
    default: return;
  }
}

void CEmbedIndexMainKVXDialog::ShowEnd(int32_t skipped) const {
  // The end code arrives for stopped jobs too, and only the flag tells them apart. A stopped job
  // gets no note about skipped files and goes back to the ready text.
  const bool embedded = !stopRequested_;
  if (embedded && skipped > 0) CAlert::Note(WithNumber(IDS_EI_SKIPPEDSOME, skipped).get());
  UpdateStatus(embedded ? IDS_EMBEDDING_COMPLETED : IDS_READY);
  UpdateDialogStatus();
}

void CEmbedIndexMainKVXDialog::ShowFailure() const {
  CAlert::Error(IDS_ERROR_CANT_EMBED_GENERIC);
  UpdateDialogStatus();
}

void CEmbedIndexMainKVXDialog::SetDialogForBuildAborted() const {
  // Leaves Close as the only way on. Unlike ShowEnd, this does not ask the document for its
  // status.
  EnableButtons(StatusEmbeddedIndex::kUnknown, {.close = true});
  UpdateStatus(IDS_READY);
  ClearProgress();
}

}  // namespace quelvix
