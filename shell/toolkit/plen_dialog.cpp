#include "shell/toolkit/plen_dialog.h"

#include <cstdlib>
#include <utility>

#include "host/api/viewer.h"
#include "shell/toolkit/window_styles.h"
#include "support/platform/tables.h"
#include "support/platform/ticks.h"
#include "support/resources/language.h"

namespace quelvix {
namespace {

constexpr int64_t kTicksBetweenPumps = 5;

void UseCursor(int32_t id) { host::SetCursor(host::StandardCursor(id)); }

}  // namespace

CPlenKVXDialog::CPlenKVXDialog(QVBaseDocument document) {
  UseCursor(kWaitCursor);
  document_ = document ? document : DefaultParent();
  UseCursor(kArrowCursor);
}

QVBaseDocument CPlenKVXDialog::DefaultParent() { return host::ActiveViewerDoc(); }

bool CPlenKVXDialog::IsUIMirrored() {
  return EnsureTable(host::kPlenViewUserInterface, kUserInterfaceVersion) &&
         host::IsInterfaceMirrored();
}

int32_t CPlenKVXDialog::RunLayout(const char* name, int32_t layoutId) {
  const StKVXResourceContext context;
  return Modal(kToolkitDialog, host::PluginReference(gExtensionID), DefaultParent(), name, layoutId,
               kModalDialog, 0);
}

HXError CPlenKVXDialog::Init() {
  const HXError error = BaseKVXDialog::Init();
  if (error == 0) {
    if (const auto windowError = CatchError([this] { MakeHostWindow(); })) return *windowError;
    AttachButtons();
    // What a toolkit dialog holds decides its size, which must be known before it is placed.
    if (IsToolkitDialog()) InitSelf();
    Place();
    if (!IsToolkitDialog()) InitSelf();
  }
  UseCursor(kArrowCursor);
  return error;
}

void CPlenKVXDialog::MakeHostWindow() {
  layer_ = DetermineQVWindowLayer();
  window_.reset(
      host::NewWindow(layer_, DetermineQVWindowFlags(), nullptr, gExtensionID, GetWindowRef()));
  if (window_ && layer_ == kModalLayer) host::BlockDocument(window_.get(), document_);
}

void CPlenKVXDialog::AttachButtons() {
  if (const IKVXItem ok = GetItem(kOkItem)) {
    okItem_ = std::make_unique<CPlenKVXDialogOKButtonItem>(ok, this);
  }
  if (const IKVXItem help = GetItem(kHelpItem)) {
    helpItem_ = std::make_unique<CPlenKVXDialogHelpButtonItem>(help, this);
  }
}

void CPlenKVXDialog::Place() {
  const IKVXRect wanted{GetPrefBounds()};
  if (wanted.left == 0 && wanted.top == 0 && wanted.right == 0 && wanted.bottom == 0) {
    if (window_) host::CentreWindow(window_.get());
  } else if (wanted.Width() > 0 && wanted.Height() > 0) {
    SetBoundsRect(wanted);
  } else {
    Move(wanted.left, wanted.top);
  }
  if (window_) host::KeepWindowOnScreen(window_.get());
}

bool CPlenKVXDialog::Track(IKVXTracker tracker) {
  if (GetItem(kHelpItem) && tracker.GetAction() == kKeyPressed &&
      tracker.GetVirtualKey() == kHelpKey) {
    DoHelp();
  }
  return BaseKVXDialog::Track(tracker);
}

void CPlenKVXDialog::Notify(IKVXNotifier notifier) {
  BaseKVXDialog::Notify(notifier);
  if (notifier.IsNotifierType(kWindowDragged) || notifier.IsNotifierType(kBoundsChanged)) {
    SetPrefBounds(GetBoundsRect());
  }
}

void CPlenKVXDialog::Destroy() {
  Guarded([this] { DestroySelf(); });
  if (window_ && layer_ == kModalLayer) Guarded([this] { host::UnblockDocument(document_); });
  window_.reset();
  okItem_.reset();
  helpItem_.reset();
}

void CPlenKVXDialog::Show(bool visible) {
  if (!visible) return Hide();
  if (window_) Guarded([this] { host::ShowWindow(window_.get()); });
  IKVXDialog::Show(true);
}

void CPlenKVXDialog::Hide() {
  if (window_) Guarded([this] { host::HideWindow(window_.get()); });
  if (ref_) IKVXDialog::Hide();
}

bool CPlenKVXDialog::NotifyOK() {
  host::dialog::CommitEdits(getKVXHost());
  return ValidateAndSave();
}

bool CPlenKVXDialog::ValidateAndSave() {
  if (!Validate()) return false;
  Save();
  return true;
}

void CPlenKVXDialog::DoHelp() { host::ShowHelp(nullptr, contextHelpID_.get()); }

void CPlenKVXDialog::SetContextHelpID(const char* id) {
  contextHelpID_ = id ? CopyToHostBlock(id) : nullptr;
}

QVWindowLayer CPlenKVXDialog::DetermineQVWindowLayer(KVXDialogStyle style) {
  return LayerOfStyle(style);
}

QVWindowLayer CPlenKVXDialog::DetermineQVWindowLayer() { return LayerOfStyle(GetDialogStyle()); }

uint32_t CPlenKVXDialog::DetermineQVWindowFlags() { return WindowFlagsOfStyle(GetDialogStyle()); }

void CPlenKVXDialog::ProcessEvent() {
  const uint32_t now = GetCPUTicks();
  if (lastPumpTick_ == 0) lastPumpTick_ = now;
  if (std::abs(int64_t{now} - lastPumpTick_) <= kTicksBetweenPumps) return;
  host::HandlePendingEvents(GetWindowRef());
  lastPumpTick_ = now;
}

void CPlenKVXDialog::ProcessEventOrCancelKeystroke(bool& cancelled) {
  void* data = nullptr;
  const QVCancelProc userCancelled = host::CancelProc(&data);
  if (userCancelled && userCancelled(data)) {
    cancelled = true;
  } else {
    ProcessEvent();
  }
}

void CPlenKVXDialog::RegisterForDestruction() {
  Hide();
  if (std::exchange(registeredForDestruction_, true)) return;
  host::CallWhenIdle(host::Bound(DoIdleDelete), this);
}

void CPlenKVXDialog::DoIdleDelete(void* dialog) { delete static_cast<CPlenKVXDialog*>(dialog); }

void CPlenKVXDialogOKButtonItem::Notify(IKVXNotifier notifier) {
  if (notifier.IsNotifierType(kUserChanged) && !dialog_->NotifyOK()) return;
  BaseKVXItem::Notify(notifier);
}

void CPlenKVXDialogHelpButtonItem::Notify(IKVXNotifier notifier) {
  if (notifier.IsNotifierType(kUserChanged)) dialog_->DoHelp();
  BaseKVXItem::Notify(notifier);
}

}  // namespace quelvix
