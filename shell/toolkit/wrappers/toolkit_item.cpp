/*
 * Implements the toolkit handles: a visual object, an item built on it, and the reader of an
 * event. Constructing an item finds its visual object first and then reads the toolkit's constants
 * if they are not there yet, so both sets of Constants are of use only after that. The other
 * methods mostly pass the stored handle to a suite and return its error code, with answers written
 * through pointer arguments.
 */
#include "shell/toolkit/wrappers/toolkit_item.h"

namespace quelvix {
namespace {

UITVisualObject VisualObjectOf(UITItem item) {
  // Stays null when the suite writes nothing, and the item is then built on a null visual object.
  UITVisualObject object = nullptr;
  host::node::AsVisualObject(getUITItemSuite(), item, &object);
  return object;
}

}  // namespace

CUITVisualObject::CUITVisualObject(UITVisualObject object) : object_(object) {
  // A class ID of 0 marks constants that are not yet read. If reading leaves it at 0, the next
  // construction tries again.
  if (Constants.classId != 0) return;
  host::visual::ReadConstants(getUITVisualObjectSuite(), &Constants, kConstantsVersion,
                              sizeof Constants);
}

HXError CUITVisualObject::GetRect(uint32_t property, MWUITRect* rect) const {
  return host::visual::Rect(getUITVisualObjectSuite(), object_, property, rect);
}

HXError CUITVisualObject::SetRect(uint32_t property, const MWUITRect* rect) const {
  return host::visual::SetRect(getUITVisualObjectSuite(), object_, property, rect);
}

HXError CUITVisualObject::SetVisibility(bool visible) const {
  return host::visual::SetVisible(getUITVisualObjectSuite(), object_, visible);
}

CUITItem::CUITItem(UITItem item) : CUITVisualObject(VisualObjectOf(item)), item_(item) {
  // This is CUITItem::Constants, which hides the base's member of the same name; the base
  // constructor has dealt with that one already.
  if (Constants.classId != 0) return;
  host::node::ReadConstants(getUITItemSuite(), &Constants, kConstantsVersion, sizeof Constants);
}

UITItem CUITItem::KVXItemToUITItem(IKVXItem item) {
  return host::bridge::ToToolkitItem(getKVXUITConversionSuite(), item.get());
}

IKVXItem CUITItem::UITItemToKVXItem(UITItem item) {
  return host::bridge::ToDialogItem(getKVXUITConversionSuite(), item);
}

// Only the pointer userData is passed on, so what it points to must live as long as the handler
// may use it.
HXError CUITItem::SetEventHandler(UITEventKind event, UITEventHandler handler,
                                  void* userData) const {
  return host::node::SetEventHandler(getUITItemSuite(), item_, event, handler, userData, 0);
}

HXError CUITItem::ChangeParent(UITItem parent) const {
  return host::node::MoveInto(getUITItemSuite(), item_, parent);
}

HXError CUITEventInfo::GetUITEvent(UITEventKind* kind) const {
  return host::event::Kind(getUITEventTranslatorSuite(), event_, kind);
}

HXError CUITEventInfo::GetEventTarget(void** target) const {
  return host::event::Target(getUITEventTranslatorSuite(), event_, target);
}

HXError CUITEventInfo::GetUserData(void** data) const {
  return host::event::UserData(getUITEventTranslatorSuite(), event_, data);
}

HXError CUITEventInfo::GetListEventRowID(uint32_t* row) const {
  return host::event::Row(getUITEventTranslatorSuite(), event_, row);
}

HXError CUITEventInfo::GetListEventColumnID(uint32_t* column) const {
  return host::event::Column(getUITEventTranslatorSuite(), event_, column);
}

}  // namespace quelvix
