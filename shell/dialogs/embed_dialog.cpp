/*
 * Runs the dialog that embeds, updates or removes the index of the active document. Notify passes
 * button presses to ButtonPressed, which weighs them against a running job; a job is started by
 * StartEmbeddingProcess and then reports back through EmbedIndexProgressProc. That procedure and
 * the two hooks set in InitSelf find the dialog through embedIndexMainDialog, so DestroySelf has
 * to clear the pointer and the hooks together. A stop is only a flag, stopRequested_, which
 * RequestStop sets and the progress procedure hands to the job.
 */
#include "shell/dialogs/embed_dialog.h"

#include "common/plugin_state.h"
#include "common/registry/index_kinds.h"
#include "host/api/viewer.h"
#include "indexing/embedding/embed_index.h"
#include "shell/dialogs/embed_checks.h"
#include "support/alerts/alert.h"

namespace quelvix {
namespace {

using Status = StatusEmbeddedIndex;

constexpr int32_t kLayout = 10013;
constexpr int32_t kClosedAnswer = 10;
constexpr IKVXPoint kScreenCorner{25, 25};

}  // namespace

// DestroySelf may already have run by now. A second call does no harm, as the global pointer no
// longer equals this object.
CEmbedIndexMainKVXDialog::~CEmbedIndexMainKVXDialog() { CEmbedIndexMainKVXDialog::DestroySelf(); }

void CEmbedIndexMainKVXDialog::Run() { RunLayout("kvxTabulonIndexDefn", kLayout); }

void CEmbedIndexMainKVXDialog::InitSelf() {
  SetUpProgressBar();
  GetItem(kStopButton).Disable();
  SetCancelItemID(kCloseButton);
  // Set before the test for a certified document, whose message has to replace it.
  UpdateStatus(IDS_READY);
  UpdateDialogStatus();
  // A certified document leaves every button but OK disabled, so the user is told why.
  if (const PDDoc doc = GetActivePDDoc();
      doc && GuardedOr(false, [doc] { return IsCertifiedDoc(doc); })) {
    UpdateStatus(IDS_ERROR_CANT_EMBED_CERTIFIED);
  }
  if (GetBoundsRect().Contains(kScreenCorner)) Move(kScreenCorner.h, kScreenCorner.v);
  SetUpCounters();
  stopRequested_ = false;
  // The hooks capture nothing and look the dialog up when they are called, without a null test.
  // They may be in place only while embedIndexMainDialog points to a dialog.
  gOnBuildAborted = [] { embedIndexMainDialog->SetDialogForBuildAborted(); };
  // A user who would rather keep the file as it is stops the job, as with the Stop button.
  gMaySaveDamagedDocument = [] {
    if (UserAgreesToSave()) return true;
    embedIndexMainDialog->RequestStop();
    return false;
  };
}

void CEmbedIndexMainKVXDialog::DestroySelf() {
  // By the time this object is deleted, the next dialog may be open.
  if (embedIndexMainDialog != this) return;
  embedIndexMainDialog = nullptr;
  gOnBuildAborted = nullptr;
  gMaySaveDamagedDocument = nullptr;
}

bool CEmbedIndexMainKVXDialog::OkToExecuteCommand() {
  // A missing embedding object counts as idle, so the dialog can still be closed. Code that goes
  // on to use the object has to test the pointer itself.
  return !gpCEmbedIndexObj || !gpCEmbedIndexObj->IsJobRunning();
}

PDDoc CEmbedIndexMainKVXDialog::GetActivePDDoc(QVBaseDocument viewerDoc) {
  if (!viewerDoc) viewerDoc = host::ActiveViewerDoc();
  if (!viewerDoc) return nullptr;
  // In a collection, the member on view is meant and not the document that holds it.
  return host::ShowsCollectionMember(viewerDoc) ? host::ShownCollectionMember(viewerDoc)
                                                : host::DocumentOf(viewerDoc);
}

Status CEmbedIndexMainKVXDialog::GetStatusOfIndexInActiveDoc(bool& restricted) {
  restricted = false;
  Status status = Status::kUnknown;
  const PDDoc doc = GetActivePDDoc();
  if (!doc || !gpCEmbedIndexObj) return status;
  // The status is assigned before the permissions are asked for. If the first call fails, the
  // status stays kUnknown; if the second fails, the status is kept and the document counts as
  // unrestricted.
  Guarded([&] {
    const RetainedDocument held = Retain(doc);
    status = static_cast<Status>(CEmbedIndex::GetEmbeddedIndexStatus(doc));
    restricted = SearchDoesPDDocHasRestrictedPermission(doc);
  });
  return status;
}

void CEmbedIndexMainKVXDialog::UpdateDialogStatus(Status status) const {
  bool restricted = false;
  // Restrictions are looked up only on this path. A caller that passes a known status gets the
  // buttons for it without that check.
  if (status == Status::kUnknown) status = GetStatusOfIndexInActiveDoc(restricted);
  if (restricted) return EnableButtons(status, {.close = true});
  switch (status) {
    case Status::kNone: return EnableButtons(status, {.embed = true, .close = true});
    case Status::kValid:
    case Status::kStale:
      return EnableButtons(status, {.remove = true, .update = true, .close = true});
    // Reached when the document could not be asked either. All five buttons are then enabled, Stop
    // included.
    case Status::kUnknown: return EnableButtons(status, {true, true, true, true, true});
    case Status::kFailed:
    case Status::kCancelled: return;
  }
}

void CEmbedIndexMainKVXDialog::Notify(IKVXNotifier notifier) {
  if (notifier.IsNotifierType(kUserChanged)) {
    ButtonPressed(notifier);
  } else if (notifier.IsNotifierType(kCloseHit)) {
    // While a job runs the click ends here: it neither closes the dialog nor reaches the base
    // class.
    if (OkToExecuteCommand()) RegisterForDestruction();
  } else {
    CPlenKVXDialog::Notify(notifier);
  }
}

void CEmbedIndexMainKVXDialog::ButtonPressed(IKVXNotifier notifier) {
  const IKVXItem button = notifier.GetItem();
  // Taken once, before the action, so a job that this press starts does not change how the press
  // is treated.
  const bool isIdle = OkToExecuteCommand();
  Then then = Then::kStayOpen;
  switch (button.GetID()) {
    // Not held back by isIdle, because EmbedPressed warns the user itself when a job is running.
    case kEmbedButton: then = EmbedPressed(); break;
    case kRemoveButton:
      if (isIdle) RemoveEmbeddedIndex(false);
      break;
    case kUpdateButton:
      if (isIdle) then = UpdatePressed();
      break;
    case kCloseButton:
      // Passed on, the notification would end the run, since this is the cancel item.
      if (!isIdle) return;
      then = Then::kClose;
      break;
    case kStopButton:
      // With no job to stop, Stop closes the dialog, and the notification is not passed on.
      if (isIdle) return Close();
      RequestStop();
      break;
    default: break;
  }
  if (then == Then::kStayOpen) {
    // The action may have disabled the pressed button, as RequestStop does with Stop, so it gets
    // the focus back only if it is still enabled.
    if (button.IsEnabled()) button.Activate();
    Activate();
  }
  CPlenKVXDialog::Notify(notifier);
  // Closing comes last, after the base class has dealt with the notification.
  if (then == Then::kClose) Close();
}

CEmbedIndexMainKVXDialog::Then CEmbedIndexMainKVXDialog::EmbedPressed() {
  if (!gpCEmbedIndexObj) return Then::kStayOpen;
  EnsureInitialized();
  if (!gZephrelExists) {
    CAlert::Error(IDS_ZEPHREL_MISSING);
  } else if (!OkToExecuteCommand()) {
    WarnForOtherAppUsingIndexingServices();
  } else if (ThrowSaveMessageIfDocDirty()) {
    StartEmbeddingProcess(false);
  } else {
    return Then::kClose;
  }
  return Then::kStayOpen;
}

CEmbedIndexMainKVXDialog::Then CEmbedIndexMainKVXDialog::UpdatePressed() {
  EnsureInitialized();
  if (!ThrowSaveMessageIfDocDirty()) return Then::kClose;
  UpdateEmbeddedIndex();
  return Then::kStayOpen;
}

void CEmbedIndexMainKVXDialog::RequestStop() {
  // The job is not interrupted here. It learns of the request when the progress procedure next
  // returns false, and the disabled button shows that the press was taken.
  stopRequested_ = true;
  GetItem(kStopButton).Disable();
  UpdateStatus(IDS_CANCELLING);
}

void CEmbedIndexMainKVXDialog::Close() {
  RegisterForDestruction();
  EndModal(kClosedAnswer, true);
}

bool CEmbedIndexMainKVXDialog::ValidateDocumentForEmbedding(PDDoc doc, bool isUpdate,
                                                            QVBaseDocument viewerDoc) {
  if (!doc) return false;
  const std::optional<StrIDS> reason = ReasonNotToEmbed(doc, isUpdate, viewerDoc);
  if (reason) CAlert::Error(*reason);
  // A document without a file is refused with no alert, since ReasonNotToEmbed gives no reason for
  // it.
  return !reason && host::FileOfDocument(doc);
}

void CEmbedIndexMainKVXDialog::StartEmbeddingProcess(bool isUpdate) {
  const QVDoc viewerDoc = host::ActiveViewerDoc();
  const PDDoc doc = GetActivePDDoc(viewerDoc);
  if (!doc) return;
  // For a temporary document this call only saves; it returns without starting a job.
  if ((host::DocumentFlags(doc) & kDocIsTemporary) != 0) {
    host::SaveViewerDocWhole(viewerDoc);
    return;
  }
  if (!ValidateDocumentForEmbedding(doc, isUpdate, viewerDoc)) return;
  const CHXPathName path = CHXPathName::OfFile(host::FileOfDocument(doc));
  if (!path || !gpCEmbedIndexObj) return;
  if (!StartJob(path)) return ShowFailure();
  // While the job runs Stop is the one button left, and kUnknown hides the status line.
  EnableButtons(Status::kUnknown, {.stop = true});
}

bool CEmbedIndexMainKVXDialog::StartJob(const CHXPathName& path) {
  // Cleared before the job can report, or a stop left from an earlier job would end this one at
  // its first new progress code.
  stopRequested_ = false;
  // A raised error counts as a job that did not start, so the caller shows the same failure for
  // both.
  return GuardedOr(false, [&] {
    gpCEmbedIndexObj->RegisterProgressProc(EmbedIndexProgressProc, nullptr);
    gpCEmbedIndexObj->SetSilent(false);
    return gpCEmbedIndexObj->EmbedIndexInPDF(path);
  });
}

bool CEmbedIndexMainKVXDialog::RemoveEmbeddedIndex(bool isUpdate) const {
  const PDDoc doc = GetActivePDDoc();
  // Only an update goes through the checks and their alerts. A plain removal needs no more than a
  // document.
  if (!doc || (isUpdate && !ValidateDocumentForEmbedding(doc, true, nullptr))) return false;
  if (gpCEmbedIndexObj) {
    Guarded([&] {
      const RetainedDocument held = Retain(doc);
      gpCEmbedIndexObj->SetSilent(false);
      CEmbedIndex::RemoveIndexFromPDF(doc, !isUpdate, false);
    });
  }
  UpdateProgress(0, false);
  UpdateStatus(IDS_READY);
  // The document is asked, because a removal may fail or be declined.
  UpdateDialogStatus();
  // True means the removal was gone through, not that the index is gone.
  return true;
}

// The old index stays until the job saves the new one in its place: removing it first would
// have to be saved before the job reads the file, and a stopped or failed job would then leave
// the file with no index at all.
void CEmbedIndexMainKVXDialog::UpdateEmbeddedIndex() { StartEmbeddingProcess(true); }

}  // namespace quelvix
