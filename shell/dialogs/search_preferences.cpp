/*
 * Fills the search panel from the stored options when it opens and writes the items back on Save.
 * While it is open, the fast-find box and the purge button report to Notify, which enables the
 * cache size or empties the cache. The provider list is shared with search_providers.cpp, and its
 * callback is both asked for the current provider and told of a new one. The panel object lives
 * from Init_KVX_SrchPrefs to Term_KVX_SrchPrefs, while its notifying items last only from InitSelf
 * to DestroySelf.
 */
#include "shell/dialogs/search_preferences.h"

#include <algorithm>
#include <utility>

#include "common/plugin_state.h"
#include "common/registry/cab_calls.h"
#include "common/registry/search_options.h"
#include "indexing/cache/cache_manager.h"
#include "search/server/query_server.h"
#include "shell/dialogs/search_providers.h"
#include "shell/toolkit/utils/lists.h"
#include "support/alerts/alert.h"
#include "support/files/folder.h"

namespace quelvix {
namespace {

constexpr int32_t kLayout = 10011;

constexpr int32_t kIgnoreWidthBox = ItemId("IgFH");
constexpr int32_t kIgnoreDiacriticsBox = ItemId("IgDi");
constexpr int32_t kAdvancedBox = ItemId("Advn");
constexpr int32_t kTitleBox = ItemId("DiTi");
constexpr int32_t kHighlightsBox = ItemId("EnSH");
constexpr int32_t kMaxDocsEdit = 1126;
constexpr int32_t kProximityLabel = ItemId("PrST");
constexpr int32_t kProximityEdit = 1127;

constexpr int32_t kFastFindCluster = ItemId("ffcl");
constexpr int32_t kFastFindText = ItemId("Desc");
constexpr int32_t kFastFindBox = ItemId("FFnd");
constexpr int32_t kCacheSizeLabel = ItemId("limc");
constexpr int32_t kCacheSizeEdit = ItemId("ChSz");
constexpr int32_t kCacheSizeUnit = ItemId("mb  ");
constexpr int32_t kPurgeButton = ItemId("Purg");

constexpr int32_t kProviderCluster = ItemId("ffc2");
constexpr int32_t kProviderPopup = ItemId("Vend");

struct Range {
  int32_t minimum;
  int32_t maximum;
};
constexpr Range kCountRange{1, 10000};
constexpr Range kMegabyteRange{5, 100000};

std::unique_ptr<CSrchPrefsKVXDialog> gpSearchPanel;

// Validate accepts everything and Save stores the numbers as they stand, so the limits set on the
// item here are the panel's only range check.
void ShowNumber(IKVXItem item, Range range, int32_t value) {
  item.SetUnits(kNoUnits);
  item.SetMinIntValue(range.minimum);
  item.SetMaxIntValue(range.maximum);
  item.SetIntValue(value);
}

// Stops at the first file. Folders alone don't count, so a cache folder with nothing but empty
// subfolders passes as purged.
bool HoldsFiles(const CHXPathName& folder) {
  MyCHXFolder walker;
  for (bool found = walker.First(folder.fileSys(), folder.get()); found; found = walker.Next()) {
    if (walker.IsFile()) return true;
  }
  return false;
}

void PurgeCache() {
  if (!gCacheDirExists || !gpCacheDir || !gpBGIndexCacheManager) return;
  const QVCursor cursor = host::CurrentCursor();
  host::SetCursor(host::StandardCursor(kWaitCursor));
  // An error raised inside counts as an incomplete purge, so the lines below still run and the
  // cursor is put back. Files left behind after a successful delete call also lead to the alert.
  const bool purged = GuardedOr(false, [] {
    return gpBGIndexCacheManager->DeleteUnlockedIndexes() && !HoldsFiles(*gpCacheDir);
  });
  if (!purged) CAlert::Error(IDS_SKIPPEDSOME);
  host::SetCursor(cursor);
}

}  // namespace

CSrchPrefsKVXDialog::CSrchPrefsKVXDialog()
    : CPlenKVXPrefsPanel(IDS_FULL_NAME_LOCALIZABLE, kLayout, host::AtomFromName("Quelvix")) {}

void CSrchPrefsKVXDialog::InitSelf() {
  GetItem(kFastFindText).SetText(IDC_FAST_FIND_DESC);
  ShowOptions();
  EnsureInitialized();
  ShowCacheOptions();
  ShowProviders();
}

void CSrchPrefsKVXDialog::ShowOptions() const {
  GetItem(kIgnoreWidthBox).SetBooleanValue(GetIgnoreFHMode());
  GetItem(kIgnoreDiacriticsBox).SetBooleanValue(GetIgnoreDiacMode());
  GetItem(kAdvancedBox).SetBooleanValue(GetAlwaysAdvancedMode());
  GetItem(kTitleBox).SetBooleanValue(GetDisplayTitleMode());
  GetItem(kHighlightsBox).SetBooleanValue(GetEnableSearchHighlights());
  ShowNumber(GetItem(kMaxDocsEdit), kCountRange, GetMaxDocsShowMode());
  ShowNumber(GetItem(kProximityEdit), kCountRange, GetProximityRangeShowMode());
}

void CSrchPrefsKVXDialog::ShowCacheOptions() {
  // Save reads these two even when they are hidden, so they always hold the stored values.
  GetItem(kFastFindBox).SetBooleanValue(CCabCalls::GetBGIndexingEnabled());
  ShowNumber(GetItem(kCacheSizeEdit), kMegabyteRange, CCabCalls::GetBGCacheSize());
  // Leaves before the notifying items are made, so with these items hidden neither the box nor the
  // button reaches Notify.
  if (!gZephrelExists) {
    for (const int32_t id : {kFastFindCluster, kFastFindBox, kCacheSizeEdit, kPurgeButton,
                             kCacheSizeLabel, kCacheSizeUnit, kProximityEdit, kProximityLabel}) {
      GetItem(id).Hide();
    }
    return;
  }
  FollowFastFindBox();
  fastFindItem_ = std::make_unique<CGenericNotifyingPrefsPanelItem>(GetItem(kFastFindBox), this);
  purgeItem_ = std::make_unique<CGenericNotifyingPrefsPanelItem>(GetItem(kPurgeButton), this);
}

void CSrchPrefsKVXDialog::ShowProviders() const {
  const VenderNameList& providers = GetVenderNameList();
  int32_t current = VenderNameList::kNoSelection;
  if (providers.callback) {
    // The list is held by reference, so names that the callback appends here are already counted
    // by OffersChoice below.
    if (providers.names.empty()) providers.callback(kProvidersList, 0, nullptr);
    current = providers.callback(kProviderCurrent, 0, nullptr);
  }
  if (!providers.OffersChoice()) return GetItem(kProviderCluster).Hide();
  for (size_t index = 0; index < providers.names.size(); ++index) {
    // cmp_equal compares by value across signed and unsigned, so a current of -1 marks no name,
    // and a current of 1 marks the second.
    KVXUtils::AddStringToItemList(GetItem(kProviderPopup), providers.names[index].get(),
                                  std::cmp_equal(index, current), true);
  }
}

// Unticking the box only disables the size; its value stays in the item, and Save still stores it.
void CSrchPrefsKVXDialog::FollowFastFindBox() const {
  GetItem(kCacheSizeEdit).Enable(GetItem(kFastFindBox).GetBooleanValue());
}

void CSrchPrefsKVXDialog::Notify(IKVXNotifier notifier) {
  switch (notifier.GetItem().GetID()) {
    case kFastFindBox: return FollowFastFindBox();
    case kPurgeButton: return PurgeCache();
    default: return;
  }
}

void CSrchPrefsKVXDialog::Save() {
  SaveOptions();
  CCabCalls::SetBGIndexingEnabled(GetItem(kFastFindBox).GetBooleanValue());
  CCabCalls::SetBGCacheSize(GetItem(kCacheSizeEdit).GetIntValue());
  SaveProvider();
}

void CSrchPrefsKVXDialog::SaveOptions() const {
  SetIgnoreFHMode(GetItem(kIgnoreWidthBox).GetBooleanValue());
  SetIgnoreDiacMode(GetItem(kIgnoreDiacriticsBox).GetBooleanValue());
  const bool advanced = GetItem(kAdvancedBox).GetBooleanValue();
  SetDisplayTitleMode(GetItem(kTitleBox).GetBooleanValue());
  SetEnableSearchHighlights(GetItem(kHighlightsBox).GetBooleanValue());
  // The stored mode is compared before it is overwritten, so the query server hears only of a real
  // change. With the mode set first, the two would always be equal.
  if (advanced != GetAlwaysAdvancedMode()) {
    SetAlwaysAdvancedMode(advanced);
    if (gpQueryServer) gpQueryServer->NotifyAlwAdvChg(advanced);
  }
  SetMaxDocsShowMode(GetItem(kMaxDocsEdit).GetIntValue());
  SetProximityRangeShowMode(GetItem(kProximityEdit).GetIntValue());
}

void CSrchPrefsKVXDialog::SaveProvider() const {
  VenderNameList& providers = GetVenderNameList();
  if (!providers.OffersChoice()) return;
  const int32_t chosen = KVXUtils::GetIndexOfSelectedEntry(GetItem(kProviderPopup));
  // An unchanged choice makes no call. With selection 0 and chosen 2, selection becomes 2 and the
  // callback gets 2.
  if (chosen == providers.selection) return;
  providers.selection = static_cast<int16_t>(std::min<int32_t>(chosen, INT16_MAX));
  providers.callback(kProviderChosen, chosen, nullptr);
}

// The panel object stays for the next opening, when InitSelf makes new notifying items if
// gZephrelExists is set.
void CSrchPrefsKVXDialog::DestroySelf() {
  fastFindItem_.reset();
  purgeItem_.reset();
}

bool Init_KVX_SrchPrefs() {
  gpSearchPanel = std::make_unique<CSrchPrefsKVXDialog>();
  return true;
}

void Term_KVX_SrchPrefs() { gpSearchPanel.reset(); }

bool CompareHXTextWithID(const CHXText& text, StrIDS id) { return text == CHXText(id); }

}  // namespace quelvix
