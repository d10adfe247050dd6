#include "host/ui/windows/preferences_window.h"

#include <algorithm>

#include "host/core/text.h"
#include "host/ui/items/lists.h"
#include "host/ui/windows/dialog.h"
#include "host/ui/windows/host_windows.h"
#include "host/viewer/preference_panels.h"
#include "host/viewer/preferences.h"

namespace plenavo {
namespace {

constexpr char kLayout[] = R"(
dialog "Preferences"
  row grow
    list 'List' width=64
    column 'Area' grow
  buttons
    button 1 "OK"
    button 2 "Cancel"
)";
constexpr int32_t kAreaItem = ItemId("Area");

using Panel = const QVPreferencePanel*;

class PreferencesWindow {
 public:
  PreferencesWindow() : dialog_(Dialog::Create(kLayout, nullptr, kModalDialog)) {
    dialog_.userData = this;
    dialog_.notifyProc = [](KVXDialogRef dialog, KVXNotifierRef notifier) {
      static_cast<PreferencesWindow*>(dialog->userData)->Notify(*notifier);
    };
    // The panels let go of their items while those are still there.
    dialog_.destroyProc = [](KVXDialogRef) {
      for (const Panel panel : PreferencePanels()) panel->dispose(panel->data);
    };
  }
  ~PreferencesWindow() { dialog_.Destroy(); }
  PreferencesWindow(const PreferencesWindow&) = delete;
  PreferencesWindow& operator=(const PreferencesWindow&) = delete;

  void Run() {
    ListPanels();
    TurnToSelectedPanel();
    Centre(dialog_.Window());
    dialog_.RunModal();
  }

 private:
  KVXListRec& PanelList() const { return *dialog_.Root().Find(kPanelListItem)->List(); }

  void ListPanels() const {
    KVXListRec& list = PanelList();
    for (const Panel panel : PreferencePanels()) {
      const KVXEntryRef entry = list.Insert(list.Count());
      entry->text = Displayable(Utf8Of(panel->name(panel->data)));
      list.Refresh(entry);
      if (list.Count() == 1 || panel->isPreferred(panel->data)) list.Select(list.Count() - 1);
    }
  }

  void TurnToSelectedPanel() {
    const int32_t selected = PanelList().Selected();
    if (selected == KVXListRec::kNone) return;
    if (shown_) shown_->hide(shown_->data);
    shown_ = PreferencePanels().at(static_cast<size_t>(selected));
    if (std::ranges::count(loaded_, shown_) == 0) {
      QVRect bounds{};  // The window fits itself to the items.
      shown_->load(AsToolkitItem(dialog_.Root().Find(kAreaItem)), &bounds, shown_->data);
      loaded_.push_back(shown_);
    }
    shown_->show(shown_->data);
  }

  bool Save() {
    dialog_.CommitEdits();
    const auto isValid = [](Panel panel) { return panel->validate(panel->data) != 0; };
    if (!std::ranges::all_of(loaded_, isValid)) return false;
    for (const Panel panel : loaded_) panel->save(panel->data);
    SavePreferences();
    return true;
  }

  void Notify(KVXNotifierRec& notifier) {
    const int32_t id = notifier.sender ? notifier.sender->id : kCancelItem;
    if (id == kPanelListItem) {
      TurnToSelectedPanel();
    } else if (id == kCancelItem || (id == kOkItem && Save())) {
      dialog_.NotifyByDefault(notifier);
    } else if (id != kOkItem && shown_) {
      shown_->notify(shown_->data, &notifier);
    }
  }

  Dialog& dialog_;
  std::vector<Panel> loaded_;
  Panel shown_ = nullptr;
};

}  // namespace

void RunPreferencesWindow() { PreferencesWindow().Run(); }

}  // namespace plenavo
