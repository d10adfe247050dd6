#include "shell/toolkit/prefs_panel.h"

#include "shell/toolkit/utils/lists.h"
#include "support/resources/language.h"

namespace quelvix {
namespace {

constexpr int32_t kRootItem = ItemId("root");

CPlenKVXPrefsPanel& PanelOf(void* data) { return *static_cast<CPlenKVXPrefsPanel*>(data); }

HXError StayHidden(KVXDialogRef dialog) {
  IKVXDialog(dialog).Hide();
  return 0;
}

}  // namespace

CPlenKVXPrefsPanel::CPlenKVXPrefsPanel(StrIDS name, int32_t layoutId, HXAtom key)
    : name_(name), layoutId_(layoutId) {
  InitPrefsPanel(key);
}

CPlenKVXPrefsPanel::CPlenKVXPrefsPanel(const char* name, const char* layoutName, HXAtom key)
    : name_(name ? CHXText(name, CHXText::kInterfaceBytes) : CHXText(HXText{})),
      layoutName_(layoutName ? layoutName : "") {
  InitPrefsPanel(key);
}

CPlenKVXPrefsPanel::~CPlenKVXPrefsPanel() {
  Guarded([this] { host::RemovePreferencePanel(&record_); });
}

void CPlenKVXPrefsPanel::InitPrefsPanel(HXAtom key) {
  using host::Bound;
  record_ = {
      .size = sizeof record_,
      .key = key,
      .data = this,
      .name = Bound(+[](void* data) { return PanelOf(data).GetName(); }),
      .load =
          Bound(+[](UITItem area, QVRect* rect, void* data) { PanelOf(data).Load(area, rect); }),
      .dispose = Bound(+[](void* data) { PanelOf(data).Dispose(); }),
      .show = Bound(+[](void* data) { PanelOf(data).Show(true); }),
      .hide = Bound(+[](void* data) { PanelOf(data).Hide(); }),
      .validate = Bound(+[](void* data) -> HXBool { return PanelOf(data).Validate(); }),
      .save = Bound(+[](void* data) { PanelOf(data).Save(); }),
      .notify = Bound(+[](void* data, KVXNotifierRef notifier) { PanelOf(data).Notify(notifier); }),
      .isPreferred = Bound(+[](void* data) -> HXBool { return PanelOf(data).IsPreferredPanel(); }),
  };
  host::AddPreferencePanel(&record_);
}

IKVXItem CPlenKVXPrefsPanel::GetItem(int32_t id) const {
  return host::bridge::FindItemBelow(getKVXUITConversionSuite(), root_.get(), id);
}

void CPlenKVXPrefsPanel::Load(UITItem parent, QVRect* bounds) {
  hostPanelList_ = CUITItem::UITItemToKVXItem(parent).GetDialog().GetItem(kPanelListItem);

  const StKVXResourceContext context;
  const IKVXDialog dialog = host::bridge::CreateDialog(
      getKVXUITConversionSuite(), host::PluginReference(gExtensionID), layoutName_.c_str(),
      layoutId_, kFloatingDialog, host::Bound(StayHidden), nullptr, 0, nullptr);
  root_ = CUITItem(dialog.GetItem(kRootItem));
  root_.ChangeParent(parent);

  KVXRect size{};
  host::dialog::LocalBounds(getKVXDialog(), dialog.get(), &size);
  bounds->right = bounds->left + size.right;
  bounds->bottom = bounds->top + size.bottom;
  host::dialog::Destroy(getKVXDialog(), dialog.get());

  Hide();
  InitSelf();
  loaded_ = true;
}

// The items go with the window, so nothing may point at them afterwards.
void CPlenKVXPrefsPanel::Dispose() {
  if (loaded_) DestroySelf();
  loaded_ = false;
  hostPanelList_ = {};
  root_ = {};
}

void CPlenKVXPrefsPanel::Show(bool /*ignored*/) { root_.SetVisibility(true); }

void CPlenKVXPrefsPanel::Hide() { root_.SetVisibility(false); }

void CPlenKVXPrefsPanel::SwitchToPanel(StrIDS name) {
  if (!hostPanelList_) return;
  const CHXText wanted(name);
  if (wanted == name_) return;
  hostPanelList_.Activate();
  KVXUtils::SetSelectedEntryByText(hostPanelList_, wanted.get());
  hostPanelList_.SendNotify(kUserChanged);
}

}  // namespace quelvix
