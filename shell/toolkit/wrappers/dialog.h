/*
 * Wraps a dialog handle so that calls on it become calls to the dialog suite. Members fetch the
 * suite through its accessor each time, so none keeps a pointer that the host may take back. Raw
 * references that the suite returns turn into wrappers through the implicit constructor of
 * KVXHandle. The title members for length, reading, writing and clearing together meet TextHolder,
 * which lets the text helpers work on a dialog.
 */
#pragma once

#include "host/api/ui/dialogs.h"
#include "shell/toolkit/wrappers/item.h"

namespace quelvix {

class IKVXDialog : public KVXHandle<KVXDialogRef> {
 public:
  using KVXHandle::KVXHandle;

  IKVXItem GetItem(int32_t id) const { return host::dialog::FindItem(getKVXDialog(), ref_, id); }
  IKVXItem GetNextItem(IKVXItem item) const {
    return host::dialog::ItemAfter(getKVXDialog(), ref_, item.get());
  }
  void SetCancelItemID(int32_t id) const { host::dialog::SetCancelItem(getKVXDialog(), ref_, id); }
  void EndModal(int32_t answer, bool cancelling) const {
    host::dialog::EndModal(getKVXDialog(), ref_, answer, cancelling);
  }

  void Activate(bool active = true) const { host::dialog::SetActive(getKVXDialog(), ref_, active); }
  void Show(bool visible) const { host::dialog::SetVisible(getKVXDialog(), ref_, visible); }
  void Hide() const { Show(false); }
  void Move(int32_t h, int32_t v) const { host::dialog::MoveTo(getKVXDialog(), ref_, h, v); }
  IKVXRect GetBoundsRect() const;
  void SetBoundsRect(const IKVXRect& rect) const {
    host::dialog::SetBounds(getKVXDialog(), ref_, &rect);
  }
  KVXDialogStyle GetDialogStyle() const { return host::dialog::Style(getKVXDialog(), ref_); }
  PlatformWindow GetWindowRef() const { return host::dialog::Window(getKVXDialog(), ref_); }

  int32_t GetTextLengthW() const { return host::dialog::TitleLength(getKVXDialog(), ref_); }
  // room counts UTF-16 units, not bytes. KVXUtils::GetHXText passes two more than GetTextLengthW
  // tells.
  void GetTextW(char16_t* buffer, int32_t room) const {
    host::dialog::ReadTitle(getKVXDialog(), ref_, buffer, room);
  }
  void SetTextW(const char16_t* text) const { host::dialog::SetTitle(getKVXDialog(), ref_, text); }
  void ClearText() const { SetTextW(u""); }
  void SetText(const CHXText& text) const;
};

namespace KVXUtils {

void SetDialogText(IKVXDialog dialog, StrIDS id);

// Whether the host has the table through which suites are acquired.
bool IsKVXAvailable();

}  // namespace KVXUtils
}  // namespace quelvix
