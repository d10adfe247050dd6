// The "Search" panel of the host's preferences window.

#pragma once

#include <memory>

#include "shell/toolkit/prefs_panel.h"

namespace quelvix {

class CSrchPrefsKVXDialog : public CPlenKVXPrefsPanel {
 public:
  CSrchPrefsKVXDialog();

  void InitSelf() override;
  bool Validate() override { return true; }
  void Save() override;
  void DestroySelf() override;
  void Notify(IKVXNotifier notifier) override;

 private:
  void ShowOptions() const;
  void ShowCacheOptions();
  void ShowProviders() const;
  void FollowFastFindBox() const;

  void SaveOptions() const;
  void SaveProvider() const;

  std::unique_ptr<CGenericNotifyingPrefsPanelItem> fastFindItem_;
  std::unique_ptr<CGenericNotifyingPrefsPanelItem> purgeItem_;
};

// Makes the panel and registers it with the host, which loads it only when the user opens it.
bool Init_KVX_SrchPrefs();
void Term_KVX_SrchPrefs();

bool CompareHXTextWithID(const CHXText& text, StrIDS id);

}  // namespace quelvix
