#pragma once

#include <string>

#include "host/api/ui/panels.h"
#include "shell/toolkit/base_item.h"
#include "shell/toolkit/wrappers/toolkit_item.h"

namespace quelvix {

// Makes a layout of the plug-in a panel of the host's preferences window. The panel is registered
// for as long as this object lives, and has items from Load to DestroySelf.
class CPlenKVXPrefsPanel {
 public:
  CPlenKVXPrefsPanel(StrIDS name, int32_t layoutId, HXAtom key);
  // The name is in the interface encoding. Either string may be null.
  CPlenKVXPrefsPanel(const char* name, const char* layoutName, HXAtom key);
  CPlenKVXPrefsPanel(const CPlenKVXPrefsPanel&) = delete;
  CPlenKVXPrefsPanel& operator=(const CPlenKVXPrefsPanel&) = delete;
  virtual ~CPlenKVXPrefsPanel();

  HXText GetName() const { return name_.get(); }
  IKVXItem GetItem(int32_t id) const;

  virtual void Load(UITItem parent, QVRect* bounds);
  virtual void Show(bool ignored);
  virtual void Hide();
  virtual void InitSelf() = 0;
  // Turns to the panel of that name, as if the user had chosen it.
  virtual void SwitchToPanel(StrIDS name);
  virtual bool Validate() = 0;
  virtual void Save() = 0;
  virtual void DestroySelf() = 0;
  virtual void Notify(IKVXNotifier /*notifier*/) {}
  virtual bool IsPreferredPanel() { return false; }

 private:
  void InitPrefsPanel(HXAtom key);
  void Dispose();

  CHXText name_;
  int32_t layoutId_ = 0;
  IKVXItem hostPanelList_;
  std::string layoutName_;
  CUITItem root_;
  QVPreferencePanel record_{};
  bool loaded_ = false;
};

// An item of a panel, whose notifications go the default way and so reach the panel.
class CGenericNotifyingPrefsPanelItem : public BaseKVXItem {
 public:
  CGenericNotifyingPrefsPanelItem(IKVXItem item, CPlenKVXPrefsPanel* panel)
      : BaseKVXItem(item, panel) {}

  CPlenKVXPrefsPanel* Panel() const { return static_cast<CPlenKVXPrefsPanel*>(UserData()); }
};

}  // namespace quelvix
