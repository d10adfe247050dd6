#pragma once

#include <map>
#include <optional>

#include "common/registry/cab_calls.h"
#include "shell/dialogs/index_rows.h"
#include "shell/toolkit/plen_dialog.h"
#include "shell/toolkit/wrappers/list_view.h"

namespace quelvix {

// Lets the user add indexes to the list, remove them, and tick those to search. Nothing is stored
// before OK.
class CIndexSelectKVXDialog : public CPlenKVXDialog {
 public:
  void Run();

  void InitSelf() override;
  bool ValidateAndSave() override;
  void Notify(IKVXNotifier notifier) override;
  void DestroySelf() override {}

 private:
  static void SelectIndexListEventHandler(UITEvent event);

  void CreateMCLVTable();
  void AddImages() const;
  void LoadIndexesFromRegistry();
  uint32_t AddRow(const CHXPathName& path, const CHXText& title, IndexFlags flags);
  void SetRowState(uint32_t row, IndexFlags flags);
  void ToggleCheckBox(uint32_t row);
  std::optional<uint32_t> SelectedRow() const;
  void UpdateButtonState() const;

  // Empty when the user cancels.
  static CHXPathName GetIndexToOpen();
  bool IsIndexDuplicate(const CHXPathName& path) const;
  void ProcessAddButton();
  void ProcessRemoveButton();
  void ProcessInfoButton();

  std::map<uint32_t, IndexFlags> rowStates_;
  CUITMultiColumnListView listView_;
  CPrivateDataManager records_;
  uint32_t checkColumn_ = 0;
  uint32_t titleColumn_ = 0;
  uint32_t pathColumn_ = 0;
  bool storedListShown_ = false;
};

}  // namespace quelvix
