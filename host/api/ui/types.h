// The handles and small values of the dialog manager. Its texts are UTF-16 in the host's byte
// order and end with a 0 unit.

#pragma once

#include <cstdint>
#include <string_view>

#include "host/api/types.h"

using KVXDialogRef = struct KVXDialogRec*;
using KVXItemRef = struct KVXItemRec*;
using KVXNotifierRef = struct KVXNotifierRec*;
using KVXTrackerRef = struct KVXTrackerRec*;
using KVXListRef = struct KVXListRec*;
using KVXEntryRef = struct KVXEntryRec*;
using KVXHierarchyListRef = struct KVXHierarchyListRec*;
using KVXListEntryRef = struct KVXListEntryRec*;
using KVXImageRef = struct KVXImageRec*;
using KVXDrawerRef = struct KVXDrawerRec*;
using KVXPortRef = struct KVXPortRec*;

// A window of the window system.
using PlatformWindow = struct PlatformWindowRec*;

using KVXRect = HXRect;
struct KVXPoint {
  int32_t h;
  int32_t v;
};

using KVXFont = int32_t;

// The ID that a layout writes as four letters.
constexpr int32_t ItemId(std::string_view letters) {
  int32_t id = 0;
  for (const char letter : letters) id = id << 8 | letter;
  return id;
}

inline constexpr int32_t kFirstItem = -1;  // Finds whichever item comes first.
inline constexpr int32_t kOkItem = 1;
inline constexpr int32_t kCancelItem = 2;
inline constexpr int32_t kHelpItem = 4;

// What an init procedure answers when it could not run. Success is 0.
inline constexpr HXError kInitFailed = ItemId("PARM");

enum KVXDialogStyle : int32_t { kModalDialog = 0, kFloatingDialog = 2 };
enum KVXUnits : int32_t { kNoUnits = 0 };

// Bits of an item's style.
inline constexpr int32_t kStyleMultipleSelection = 1;  // Of a list.
inline constexpr int32_t kStyleShortenMiddle = 8;      // Of a text that is too long.

inline constexpr char kPopupType[] = "KVX Popup List Type";
inline constexpr char kScrollingPopupType[] = "KVX Scrolling Popup List Type";
inline constexpr char kListBoxType[] = "KVX List Box Type";
inline constexpr char kEditPopupType[] = "KVX Text Edit Popup Type";
inline constexpr char kEditScrollingPopupType[] = "KVX Text Edit Scrolling Popup Type";
inline constexpr char kItemGroupType[] = "KVX Item Group Type";

// The types of notifiers. Only the first comes with an item.
inline constexpr char kUserChanged[] = "KVX User Changed Notifier";
inline constexpr char kCloseHit[] = "KVX Close Hit Notifier";
inline constexpr char kWindowDragged[] = "KVX Window Moved By Drag";
inline constexpr char kBoundsChanged[] = "KVX Bounds Changed Notifier";

enum KVXAction : int32_t { kKeyPressed = -15 };
enum KVXKey : uint16_t { kEscapeKey = 1, kHelpKey = 14 };

// The procedures that a plug-in installs in place of the default handling. Null restores it.
template <typename Ref>
using KVXInitProc = HXError (*)(Ref owner);
template <typename Ref>
using KVXDrawProc = void (*)(Ref owner, KVXDrawerRef drawer);
// Answers whether the input was used.
template <typename Ref>
using KVXTrackProc = HXBool (*)(Ref owner, KVXTrackerRef tracker);
template <typename Ref>
using KVXNotifyProc = void (*)(Ref owner, KVXNotifierRef notifier);
template <typename Ref>
using KVXDestroyProc = void (*)(Ref owner);
