#pragma once

#include <optional>
#include <string_view>

#include "host/ui/items/groups.h"

struct KVXTrackerRec {
  KVXAction action;
  KVXKey key;
};

// A window with the items of a layout. Enter presses the button that has the focus or else the OK
// item, and Escape the cancel item.
struct KVXDialogRec {
  // The dialog lives, hidden at first, until it is destroyed. Raises for a faulty layout.
  static KVXDialogRec& Create(std::string_view layout, void* module, KVXDialogStyle style);
  void Destroy();

  // Shows the dialog until it is ended or hidden, and answers what it was ended with.
  int32_t RunModal();
  void EndModal(int32_t answer);
  void SetVisible(bool visible);

  void Notify(KVXNotifierRec& notifier);
  void NotifyByDefault(const KVXNotifierRec& notifier);
  bool TrackByDefault(const KVXTrackerRec& tracker);
  void CommitEdits();

  GtkWindow* Window() const { return GTK_WINDOW(window_.get()); }
  plenavo::Item& Root() { return root_; }

  KVXDialogStyle style = kModalDialog;
  int32_t cancelItem = kCancelItem;
  KVXTrackProc<KVXDialogRef> trackProc = nullptr;
  KVXNotifyProc<KVXDialogRef> notifyProc = nullptr;
  KVXDestroyProc<KVXDialogRef> destroyProc = nullptr;
  void* userData = nullptr;

 private:
  struct Top : plenavo::Group {
    Top() : Group(kColumn) {}
    void PassOn(KVXNotifierRec& notifier) override { dialog->Notify(notifier); }
  };

  KVXDialogRec();
  void ConnectSignals();
  bool KeyPressed(guint key);
  void PostKey(KVXKey key);
  void PressCancelItem();

  plenavo::OwnedWindow window_;
  Top root_;
  std::optional<int32_t> answer_;
};

namespace plenavo {

using Dialog = KVXDialogRec;

// Of the dialogs that are on the screen the latest, or null.
Dialog* FrontDialog();
GtkWindow* FrontWindow();

}  // namespace plenavo
