// The panels that plug-ins add to the host's preferences window.

#pragma once

#include "host/api/ui/toolkit.h"

using QVRect = HXRect;

// The item of the preferences window that lists the panels.
inline constexpr int32_t kPanelListItem = ItemId("List");

struct QVPreferencePanel {
  uint32_t size;
  HXAtom key;
  void* data;
  HXText (*name)(void* data);
  // Moves the panel's items into `area`, and sizes `bounds` to fit them.
  void (*load)(UITItem area, QVRect* bounds, void* data);
  // Called when the window closes, before its items are destroyed.
  void (*dispose)(void* data);
  void (*show)(void* data);
  void (*hide)(void* data);
  HXBool (*validate)(void* data);
  void (*save)(void* data);
  void (*notify)(void* data, KVXNotifierRef notifier);
  HXBool (*isPreferred)(void* data);  // Whether to open the window at this panel.
};

namespace host {

// The record stays the plug-in's.
HOST_CALL(kPlenViewUserInterface, 68, AddPreferencePanel, void(const QVPreferencePanel* panel));
HOST_CALL(kPlenViewUserInterface, 302, RemovePreferencePanel, void(const QVPreferencePanel* panel));

}  // namespace host
