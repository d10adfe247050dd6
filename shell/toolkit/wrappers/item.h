/*
 * Wraps one item of a dialog, from its state and place to its text and value. An item leads to its
 * dialog and its lists, and those wrappers lead back to items. Whole texts go through KVXUtils,
 * for which the text members must keep the shape that TextHolder asks for. Members are const
 * because they change the host's object and not the handle.
 */
#pragma once

#include "host/api/ui/items.h"
#include "shell/toolkit/wrappers/handle.h"
#include "shell/toolkit/wrappers/suites.h"
#include "support/resources/string_ids.h"
#include "support/text/text.h"

namespace quelvix {

// Forward declarations, because dialog.h and lists.h include this header. A member may be declared
// with an incomplete return type, but must be defined where that type is complete.
class IKVXDialog;
class IKVXList;
class IKVXHierarchyList;

class IKVXItem : public KVXHandle<KVXItemRef> {
 public:
  using KVXHandle::KVXHandle;

  int32_t GetID() const { return host::item::Id(getKVXItem(), ref_); }
  IKVXDialog GetDialog() const;
  IKVXList GetList() const;
  IKVXHierarchyList GetHierarchyList() const;
  const char* GetItemType() const { return host::item::Type(getKVXItem(), ref_); }
  int32_t GetItemStyle() const { return host::item::Style(getKVXItem(), ref_); }
  void SetItemStyle(int32_t style) const { host::item::SetStyle(getKVXItem(), ref_, style); }
  void SendNotify(const char* type) const { host::item::SendNotifier(getKVXItem(), ref_, type); }

  void Show(bool visible = true) const { host::item::SetVisible(getKVXItem(), ref_, visible); }
  void Hide() const { Show(false); }
  void Enable(bool enabled = true) const { host::item::SetEnabled(getKVXItem(), ref_, enabled); }
  void Disable() const { Enable(false); }
  bool IsEnabled() const { return host::item::IsEnabled(getKVXItem(), ref_); }
  // Sets the focus, whereas Activate of a dialog or an entry sets its active state.
  void Activate(bool active = true) const { host::item::SetFocused(getKVXItem(), ref_, active); }

  IKVXRect GetBoundsRect() const;
  void SetBoundsRect(const IKVXRect& rect) const {
    host::item::SetBounds(getKVXItem(), ref_, &rect);
  }
  void Invalidate() const { host::item::RedrawLater(getKVXItem(), ref_); }
  void Update() const { host::item::RedrawNow(getKVXItem(), ref_); }
  KVXFont GetFont() const { return host::item::Font(getKVXItem(), ref_); }

  int32_t GetTextLengthW() const { return host::item::TextLength(getKVXItem(), ref_); }
  void GetTextW(char16_t* buffer, int32_t room) const {
    host::item::ReadText(getKVXItem(), ref_, buffer, room);
  }
  void SetTextW(const char16_t* text) const { host::item::SetText(getKVXItem(), ref_, text); }
  void ClearText() const { SetTextW(u""); }
  // Empties text first, so an item without text leaves it empty; a null item leaves it as it was.
  void GetText(HXText text) const;
  void SetHXText(HXText text) const;
  void SetText(const CHXText& text) const { SetHXText(text.get()); }
  void SetText(StrIDS id) const;

  void SetUnits(KVXUnits units) const { host::item::SetUnits(getKVXItem(), ref_, units); }
  void SetBooleanValue(bool value) const { host::item::SetTicked(getKVXItem(), ref_, value); }
  bool GetBooleanValue() const { return host::item::IsTicked(getKVXItem(), ref_); }
  void SetIntValue(int32_t value) const { host::item::SetNumber(getKVXItem(), ref_, value); }
  int32_t GetIntValue() const { return host::item::Number(getKVXItem(), ref_); }
  // The limits are passed on as given; nothing here compares them with each other or with the
  // current value.
  void SetMinIntValue(int32_t value) const { host::item::SetMinimum(getKVXItem(), ref_, value); }
  void SetMaxIntValue(int32_t value) const { host::item::SetMaximum(getKVXItem(), ref_, value); }
};

namespace KVXUtils {

void SetItemText(IKVXItem item, StrIDS id);

}  // namespace KVXUtils
}  // namespace quelvix
