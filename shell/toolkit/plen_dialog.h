#pragma once

#include <memory>

#include "shell/toolkit/base_dialog.h"
#include "shell/toolkit/base_item.h"
#include "support/memory/handles.h"

namespace quelvix {

// The base of the plug-in's dialogs. It gives the dialog a window of the host, places it, and makes
// its OK and Help buttons work.
class CPlenKVXDialog : public BaseKVXDialog {
 public:
  // Without a document, the dialog belongs to the active one.
  explicit CPlenKVXDialog(QVBaseDocument document = nullptr);

  static void AcquireKVXSuites() { AcquireKVXSuitesFromCPlenKVXDialog(); }
  static QVBaseDocument DefaultParent();
  static QVWindowLayer DetermineQVWindowLayer(KVXDialogStyle style);
  static bool IsUIMirrored();

  // Modal, for one of the plug-in's own layouts, over the active document.
  int32_t RunLayout(const char* name, int32_t layoutId);

  HXError Init() override;
  bool Track(IKVXTracker tracker) override;
  void Notify(IKVXNotifier notifier) override;
  void Destroy() override;

  virtual void Show(bool visible);
  virtual void Hide();

  virtual void InitSelf() = 0;
  virtual void DestroySelf() = 0;
  // Answers whether OK may close the dialog.
  virtual bool NotifyOK();
  virtual bool ValidateAndSave();
  virtual bool Validate() { return false; }
  virtual void Save() {}

  virtual void DoHelp();
  virtual void SetContextHelpID(const char* id);

  // Where the dialog opens: all zeros leave it to the host, and an empty rectangle gives only the
  // position. The dialog tells when the user has moved it.
  virtual HXRect GetPrefBounds() { return {}; }
  virtual void SetPrefBounds(HXRect /*bounds*/) {}
  virtual QVWindowLayer DetermineQVWindowLayer();
  virtual uint32_t DetermineQVWindowFlags();

  // Long work calls one of these often, and about every tenth of a second they let the dialog
  // respond. The second never clears `cancelled`.
  virtual void ProcessEvent();
  virtual void ProcessEventOrCancelKeystroke(bool& cancelled);

  // Hides the dialog, and has this object deleted when the host is next idle.
  void RegisterForDestruction();
  static void DoIdleDelete(void* dialog);

 private:
  void MakeHostWindow();
  void AttachButtons();
  void Place();

  uint32_t lastPumpTick_ = 0;
  HostHandle<QVBaseWindow, host::DestroyWindow> window_;
  QVWindowLayer layer_{};
  std::unique_ptr<BaseKVXItem> okItem_;
  std::unique_ptr<BaseKVXItem> helpItem_;
  HostBlock<char> contextHelpID_;
  QVBaseDocument document_ = nullptr;
  bool registeredForDestruction_ = false;
};

// Lets the click through only when the dialog accepts it.
class CPlenKVXDialogOKButtonItem : public BaseKVXItem {
 public:
  CPlenKVXDialogOKButtonItem(IKVXItem item, CPlenKVXDialog* dialog)
      : BaseKVXItem(item, dialog), dialog_(dialog) {}

  void Notify(IKVXNotifier notifier) override;

 private:
  CPlenKVXDialog* dialog_;
};

class CPlenKVXDialogHelpButtonItem : public BaseKVXItem {
 public:
  CPlenKVXDialogHelpButtonItem(IKVXItem item, CPlenKVXDialog* dialog)
      : BaseKVXItem(item, dialog), dialog_(dialog) {}

  void Notify(IKVXNotifier notifier) override;

 private:
  CPlenKVXDialog* dialog_;
};

}  // namespace quelvix
