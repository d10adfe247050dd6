#include "shell/toolkit/base_dialog.h"

#include <cstdio>

#include "host/api/ui/toolkit.h"
#include "shell/toolkit/window_styles.h"
#include "support/errors.h"

namespace quelvix {
namespace {

BaseKVXDialog* ObjectOf(KVXDialogRef dialog) {
  return static_cast<BaseKVXDialog*>(host::dialog::UserData(getKVXDialog(), dialog));
}

}  // namespace

BaseKVXDialog::~BaseKVXDialog() {
  if (!ref_) return;
  Guarded([this] {
    const auto* const suite = getKVXDialog();
    host::dialog::SetUserData(suite, ref_, nullptr);
    if (modal_) return;  // The run that is still under way destroys the dialog.
    host::dialog::SetDrawProc(suite, ref_, nullptr);
    host::dialog::SetNotifyProc(suite, ref_, nullptr);
    host::dialog::SetDestroyProc(suite, ref_, nullptr);
    host::dialog::Destroy(suite, ref_);
  });
}

HXError BaseKVXDialog::Init() {
  AcquireKVXSuitesFromCPlenKVXDialog();
  const auto* const suite = getKVXDialog();
  host::dialog::SetDrawProc(suite, ref_, host::Bound(DrawProc));
  host::dialog::SetTrackProc(suite, ref_, host::Bound(TrackProc));
  host::dialog::SetNotifyProc(suite, ref_, host::Bound(NotifyProc));
  host::dialog::SetDestroyProc(suite, ref_, host::Bound(DestroyProc));
  return 0;
}

void BaseKVXDialog::Draw(IKVXDrawer drawer) {
  host::dialog::DrawByDefault(getKVXDialog(), ref_, drawer.get());
}

bool BaseKVXDialog::Track(IKVXTracker tracker) {
  return host::dialog::TrackByDefault(getKVXDialog(), ref_, tracker.get());
}

void BaseKVXDialog::Notify(IKVXNotifier notifier) {
  host::dialog::NotifyByDefault(getKVXDialog(), ref_, notifier.get());
}

int32_t BaseKVXDialog::DisplayAsModal() { return host::dialog::RunModal(getKVXDialog(), ref_); }

int32_t BaseKVXDialog::Modal(eDialogType type, MWPlugin* plugin, QVBaseDocument document,
                             const char* name, int32_t layoutId, KVXDialogStyle style,
                             int32_t options) {
  AcquireKVXSuitesFromCPlenKVXDialog();
  modal_ = true;
  toolkitDialog_ = type == kToolkitDialog;
  const PlatformWindow parent = GetAppropriateParentWindow(document, kModalDialog);
  if (!toolkitDialog_) {
    std::fprintf(stderr, "Trying to Show a non-UIT Dialog \"%s\" - this is not supported on Unix\n",
                 name);
    return kCancelItem;
  }
  if (!getKVXDialog() || !getKVXItem() || !getKVXUITConversionSuite()) return kCancelItem;
  return host::bridge::RunDialog(getKVXUITConversionSuite(), plugin, name, layoutId, style,
                                 host::Bound(InitProc), this, options, parent);
}

PlatformWindow BaseKVXDialog::GetAppropriateParentWindow(QVBaseDocument document,
                                                         KVXDialogStyle style) const {
  return LayerOfStyle(style) == kModalLayer ? host::WindowOfDocument(document)
                                            : host::ApplicationWindow();
}

PlatformWindow BaseKVXDialog::GetAppropriateParentWindow(QVBaseWindow window,
                                                         KVXDialogStyle style) const {
  return window ? GetAppropriateParentWindow(QVBaseDocument{}, style) : nullptr;
}

HXError BaseKVXDialog::InitProc(KVXDialogRef dialog) {
  BaseKVXDialog* const object = ObjectOf(dialog);
  if (!object) return kInitFailed;
  object->ref_ = dialog;
  return GuardedOr(kInitFailed, [object] {
    const HXError error = object->Init();
    object->initialised_ = true;
    return error;
  });
}

void BaseKVXDialog::DrawProc(KVXDialogRef dialog, KVXDrawerRef drawer) {
  Guarded([&] {
    BaseKVXDialog* const object = ObjectOf(dialog);
    if (object && object->ref_ == dialog) object->Draw(drawer);
  });
}

HXBool BaseKVXDialog::TrackProc(KVXDialogRef dialog, KVXTrackerRef tracker) {
  BaseKVXDialog* const object = ObjectOf(dialog);
  if (!object || object->ref_ != dialog) return false;
  if (!object->initialised_) return object->BaseKVXDialog::Track(tracker);
  return GuardedOr(false, [&] { return object->Track(tracker); });
}

void BaseKVXDialog::NotifyProc(KVXDialogRef dialog, KVXNotifierRef notifier) {
  BaseKVXDialog* const object = ObjectOf(dialog);
  if (!object) return;
  if (!object->initialised_) return object->BaseKVXDialog::Notify(notifier);
  Guarded([&] { object->Notify(notifier); });
}

void BaseKVXDialog::DestroyProc(KVXDialogRef dialog) {
  BaseKVXDialog* const object = dialog ? ObjectOf(dialog) : nullptr;
  if (!object) return;
  Guarded([object] { object->Destroy(); });
  object->ref_ = nullptr;
  if (!object->modal_) delete object;
}

}  // namespace quelvix
