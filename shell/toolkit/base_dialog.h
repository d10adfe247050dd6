#pragma once

#include "host/api/ui/windows.h"
#include "shell/toolkit/wrappers/dialog.h"
#include "shell/toolkit/wrappers/drawing.h"
#include "shell/toolkit/wrappers/events.h"

namespace quelvix {

// An object that answers for a dialog. One that runs its dialog with Modal outlives the dialog and
// stays its owner's; any other is deleted with it. A host error in an operation ends that operation
// only.
class BaseKVXDialog : public IKVXDialog {
 public:
  enum eDialogType : int32_t { kToolkitDialog = 0, kPlatformDialog = 1 };

  BaseKVXDialog() = default;
  BaseKVXDialog(const BaseKVXDialog&) = delete;
  BaseKVXDialog& operator=(const BaseKVXDialog&) = delete;
  virtual ~BaseKVXDialog();

  virtual HXError Init();
  virtual void Draw(IKVXDrawer drawer);
  virtual bool Track(IKVXTracker tracker);
  virtual void Notify(IKVXNotifier notifier);
  virtual void Destroy() {}
  virtual int32_t DisplayAsModal();

  // Builds the layout from the current resource context, runs it and answers how it ended. A dialog
  // that cannot be shown ends as if it had been cancelled.
  int32_t Modal(eDialogType type, MWPlugin* plugin, QVBaseDocument document, const char* name,
                int32_t layoutId, KVXDialogStyle style, int32_t options);

  PlatformWindow GetAppropriateParentWindow(QVBaseDocument document, KVXDialogStyle style) const;
  PlatformWindow GetAppropriateParentWindow(QVBaseWindow window, KVXDialogStyle style) const;

 protected:
  bool IsToolkitDialog() const { return toolkitDialog_; }

 private:
  static HXError InitProc(KVXDialogRef dialog);
  static void DrawProc(KVXDialogRef dialog, KVXDrawerRef drawer);
  static HXBool TrackProc(KVXDialogRef dialog, KVXTrackerRef tracker);
  static void NotifyProc(KVXDialogRef dialog, KVXNotifierRef notifier);
  static void DestroyProc(KVXDialogRef dialog);

  bool modal_ = false;
  bool toolkitDialog_ = false;
  bool initialised_ = false;
};

}  // namespace quelvix
