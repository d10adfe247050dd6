// The items of a dialog. A change that a plug-in makes sends no notification.

#pragma once

#include "host/api/ui/suites.h"
#include "host/api/ui/types.h"

namespace host::item {

using Ref = KVXItemRef;

SUITE_CALL(kKVXItem, 0, Create,
           Ref(KVXDialogRef, int32_t id, const char* type, const KVXRect* bounds, KVXInitProc<Ref>,
               void* data, int32_t options));
SUITE_CALL(kKVXItem, 1, Destroy, void(Ref));

SUITE_CALL(kKVXItem, 2, SetDrawProc, void(Ref, KVXDrawProc<Ref>));
SUITE_CALL(kKVXItem, 4, DrawByDefault, void(Ref, KVXDrawerRef));
SUITE_CALL(kKVXItem, 5, SetTrackProc, void(Ref, KVXTrackProc<Ref>));
SUITE_CALL(kKVXItem, 7, TrackByDefault, HXBool(Ref, KVXTrackerRef));
SUITE_CALL(kKVXItem, 10, SetNotifyProc, void(Ref, KVXNotifyProc<Ref>));
// Passes the notifier on to the item's dialog.
SUITE_CALL(kKVXItem, 12, NotifyByDefault, void(Ref, KVXNotifierRef));
SUITE_CALL(kKVXItem, 13, SendNotifier, void(Ref, const char* type));
SUITE_CALL(kKVXItem, 16, SetDestroyProc, void(Ref, KVXDestroyProc<Ref>));
SUITE_CALL(kKVXItem, 20, SetUserData, void(Ref, void* data));
SUITE_CALL(kKVXItem, 21, UserData, void*(Ref));

SUITE_CALL(kKVXItem, 22, Id, int32_t(Ref));  // 0 for a null item.
SUITE_CALL(kKVXItem, 23, Dialog, KVXDialogRef(Ref));
// Both answer null for an item without one.
SUITE_CALL(kKVXItem, 25, List, KVXListRef(Ref));
SUITE_CALL(kKVXItem, 131, HierarchyList, KVXHierarchyListRef(Ref));
SUITE_CALL(kKVXItem, 30, Type, const char*(Ref));
SUITE_CALL(kKVXItem, 31, SetStyle, void(Ref, int32_t style));
SUITE_CALL(kKVXItem, 32, Style, int32_t(Ref));

SUITE_CALL(kKVXItem, 33, SetVisible, void(Ref, HXBool visible));
SUITE_CALL(kKVXItem, 35, SetEnabled, void(Ref, HXBool enabled));
SUITE_CALL(kKVXItem, 36, IsEnabled, HXBool(Ref));
SUITE_CALL(kKVXItem, 37, SetFocused, void(Ref, HXBool focused));
SUITE_CALL(kKVXItem, 43, SetBounds, void(Ref, const KVXRect* bounds));
SUITE_CALL(kKVXItem, 44, Bounds, void(Ref, KVXRect* bounds));
SUITE_CALL(kKVXItem, 52, RedrawLater, void(Ref));
SUITE_CALL(kKVXItem, 54, RedrawNow, void(Ref));

SUITE_CALL(kKVXItem, 74, Font, KVXFont(Ref));
SUITE_CALL(kKVXItem, 76, SetText, void(Ref, const char16_t* text));
SUITE_CALL(kKVXItem, 78, ReadText, void(Ref, char16_t* buffer, int32_t room));
SUITE_CALL(kKVXItem, 80, TextLength, int32_t(Ref));

SUITE_CALL(kKVXItem, 88, SetUnits, void(Ref, KVXUnits units));
SUITE_CALL(kKVXItem, 92, SetTicked, void(Ref, HXBool ticked));
SUITE_CALL(kKVXItem, 93, IsTicked, HXBool(Ref));
// A number stays within its item's minimum and maximum.
SUITE_CALL(kKVXItem, 94, SetNumber, void(Ref, int32_t number));
SUITE_CALL(kKVXItem, 95, Number, int32_t(Ref));
SUITE_CALL(kKVXItem, 100, SetMinimum, void(Ref, int32_t minimum));
SUITE_CALL(kKVXItem, 104, SetMaximum, void(Ref, int32_t maximum));

}  // namespace host::item
