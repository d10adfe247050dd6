// The lists of popups and list boxes, flat or nested, and their entries. A call that looks for an
// entry answers null when there is none.

#pragma once

#include "host/api/ui/suites.h"
#include "host/api/ui/types.h"

// Where an inserted entry comes last.
inline constexpr int32_t kEndOfList = -1;

namespace host::list {

using Ref = KVXListRef;

SUITE_CALL(kKVXList, 2, Item, KVXItemRef(Ref));
SUITE_CALL(kKVXList, 3, SetUserData, void(Ref, void* data));
// These procedures serve every entry of the list.
SUITE_CALL(kKVXList, 7, SetDrawProc, void(Ref, KVXDrawProc<KVXEntryRef>));
SUITE_CALL(kKVXList, 9, SetTrackProc, void(Ref, KVXTrackProc<KVXEntryRef>));
SUITE_CALL(kKVXList, 11, SetNotifyProc, void(Ref, KVXNotifyProc<KVXEntryRef>));
SUITE_CALL(kKVXList, 13, SetDestroyProc, void(Ref, KVXDestroyProc<KVXEntryRef>));

SUITE_CALL(kKVXList, 21, Insert, KVXEntryRef(Ref, int32_t index));
SUITE_CALL(kKVXList, 22, Remove, void(Ref, int32_t index));
SUITE_CALL(kKVXList, 24, EntryAt, KVXEntryRef(Ref, int32_t index));
SUITE_CALL(kKVXList, 27, ActiveEntry, KVXEntryRef(Ref));
SUITE_CALL(kKVXList, 28, SelectedEntryAt, KVXEntryRef(Ref, int32_t index));
SUITE_CALL(kKVXList, 29, Count, int32_t(Ref));
SUITE_CALL(kKVXList, 30, CountSelected, int32_t(Ref));

}  // namespace host::list

namespace host::entry {

using Ref = KVXEntryRef;

SUITE_CALL(kKVXEntry, 0, Create, Ref(KVXListRef));
SUITE_CALL(kKVXEntry, 1, Destroy, void(Ref));
SUITE_CALL(kKVXEntry, 2, DrawByDefault, void(Ref, KVXDrawerRef));
SUITE_CALL(kKVXEntry, 3, TrackByDefault, HXBool(Ref, KVXTrackerRef));
SUITE_CALL(kKVXEntry, 4, NotifyByDefault, void(Ref, KVXNotifierRef));
SUITE_CALL(kKVXEntry, 6, Index, int32_t(Ref));
SUITE_CALL(kKVXEntry, 7, List, KVXListRef(Ref));
SUITE_CALL(kKVXEntry, 10, SetUserData, void(Ref, void* data));
SUITE_CALL(kKVXEntry, 11, UserData, void*(Ref));

// In a list with one selection, the selected entry is the active one.
SUITE_CALL(kKVXEntry, 12, SetSelected, void(Ref, HXBool selected));
SUITE_CALL(kKVXEntry, 16, SetEnabled, void(Ref, HXBool enabled));
SUITE_CALL(kKVXEntry, 18, SetActive, void(Ref, HXBool active));
SUITE_CALL(kKVXEntry, 22, SetSeparator, void(Ref, HXBool isSeparator));
SUITE_CALL(kKVXEntry, 33, SetPicture, void(Ref, int32_t id, const char* name));
SUITE_CALL(kKVXEntry, 46, SetText, void(Ref, const char16_t* text));
SUITE_CALL(kKVXEntry, 48, ReadText, void(Ref, char16_t* buffer, int32_t room));
SUITE_CALL(kKVXEntry, 50, TextLength, int32_t(Ref));

}  // namespace host::entry

namespace host::hierarchy {

using Ref = KVXHierarchyListRef;

SUITE_CALL(kKVXHierarchyList, 2, Item, KVXItemRef(Ref));
SUITE_CALL(kKVXHierarchyList, 38, Insert, KVXListEntryRef(Ref, int32_t index));
SUITE_CALL(kKVXHierarchyList, 39, Remove, void(Ref, int32_t index));
SUITE_CALL(kKVXHierarchyList, 50, Count, int32_t(Ref));
SUITE_CALL(kKVXHierarchyList, 54, Parent, KVXListEntryRef(Ref));
// These two take in the lists below this one.
SUITE_CALL(kKVXHierarchyList, 48, SelectedEntryAt, KVXListEntryRef(Ref, int32_t index));
SUITE_CALL(kKVXHierarchyList, 52, CountSelected, int32_t(Ref));

}  // namespace host::hierarchy

namespace host::list_entry {

using Ref = KVXListEntryRef;

SUITE_CALL(kKVXListEntry, 4, List, KVXHierarchyListRef(Ref));
SUITE_CALL(kKVXListEntry, 24, SetSelected, void(Ref, HXBool selected));
SUITE_CALL(kKVXListEntry, 27, SetEnabled, void(Ref, HXBool enabled));
SUITE_CALL(kKVXListEntry, 51, SetText, void(Ref, const char16_t* text));
SUITE_CALL(kKVXListEntry, 53, ReadText, void(Ref, char16_t* buffer, int32_t room));
SUITE_CALL(kKVXListEntry, 55, TextLength, int32_t(Ref));

}  // namespace host::list_entry
