// Handles of the toolkit, which own nothing. An HXError is 0 for success.

#pragma once

#include "host/api/ui/toolkit.h"
#include "shell/toolkit/wrappers/item.h"

namespace quelvix {

class CUITVisualObject {
 public:
  // Filled when the first object is made on a handle, like those of CUITItem.
  static inline UITVisualConstants Constants{};

  CUITVisualObject() = default;
  explicit CUITVisualObject(UITVisualObject object);
  CUITVisualObject(const CUITVisualObject&) = default;
  CUITVisualObject& operator=(const CUITVisualObject&) = default;
  virtual ~CUITVisualObject() = default;

  HXError GetRect(uint32_t property, MWUITRect* rect) const;
  HXError SetRect(uint32_t property, const MWUITRect* rect) const;
  HXError SetVisibility(bool visible) const;

 private:
  UITVisualObject object_ = nullptr;
};

class CUITItem : public CUITVisualObject {
 public:
  static inline UITItemConstants Constants{};

  CUITItem() = default;
  explicit CUITItem(UITItem item);
  explicit CUITItem(IKVXItem item) : CUITItem(KVXItemToUITItem(item)) {}

  // Both answer null for an item without a counterpart.
  static UITItem KVXItemToUITItem(IKVXItem item);
  static IKVXItem UITItemToKVXItem(UITItem item);

  UITItem get() const { return item_; }
  explicit operator IKVXItem() const { return UITItemToKVXItem(item_); }

  HXError SetEventHandler(UITEventKind event, UITEventHandler handler, void* userData) const;
  HXError ChangeParent(UITItem parent) const;

 private:
  UITItem item_ = nullptr;
};

// What an event handler is told.
class CUITEventInfo {
 public:
  explicit CUITEventInfo(UITEvent event) : event_(event) {}
  virtual ~CUITEventInfo() = default;

  HXError GetUITEvent(UITEventKind* kind) const;
  HXError GetEventTarget(void** target) const;
  HXError GetUserData(void** data) const;
  HXError GetListEventRowID(uint32_t* row) const;
  HXError GetListEventColumnID(uint32_t* column) const;

 private:
  UITEvent event_;
};

}  // namespace quelvix
