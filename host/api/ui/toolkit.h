// The toolkit, which builds dialogs from layouts and knows their items as a tree. Each of its
// items is also a visual object, and may also be an item of the dialog manager or a table.

#pragma once

#include "host/api/ui/suites.h"
#include "host/api/ui/types.h"

using UITVisualObject = struct UITVisualObjectRec*;
using UITItem = struct UITItemRec*;
using UITTable = struct UITTableRec*;
using UITEvent = const struct UITEventRec*;

using MWUITRect = HXRect;

// Numbers that the toolkit gives out at run time.
struct UITVisualConstants {
  uint32_t classId;
};
struct UITItemConstants {
  uint32_t classId;
  uint32_t boundsProperty;
};
inline constexpr uint32_t kConstantsVersion = 1;

enum UITEventKind : uint32_t { kFocusGained = 2, kSelectionChanged = 20, kCellPressed = 21 };
using UITEventHandler = void (*)(UITEvent event);

enum UITAlignment : uint32_t { kAlignLeft = 0, kAlignCentre = 1 };
enum UITCellKind : uint32_t { kTextCells = 1, kImageCells = 2 };

namespace host::visual {

SUITE_CALL(kUITVisualObjectSuite, 0, ReadConstants,
           HXError(UITVisualConstants*, uint32_t version, uint32_t size));
SUITE_CALL(kUITVisualObjectSuite, 1, SetRect,
           HXError(UITVisualObject, uint32_t property, const MWUITRect*));
SUITE_CALL(kUITVisualObjectSuite, 4, SetVisible, HXError(UITVisualObject, HXBool visible));
SUITE_CALL(kUITVisualObjectSuite, 5, Rect, HXError(UITVisualObject, uint32_t property, MWUITRect*));

}  // namespace host::visual

namespace host::node {

SUITE_CALL(kUITItemSuite, 0, AsVisualObject, HXError(UITItem, UITVisualObject*));
SUITE_CALL(kUITItemSuite, 2, ReadConstants,
           HXError(UITItemConstants*, uint32_t version, uint32_t size));
// The item, with all that it holds, then belongs to the parent's dialog.
SUITE_CALL(kUITItemSuite, 3, MoveInto, HXError(UITItem, UITItem parent));
SUITE_CALL(kUITItemSuite, 5, SetEventHandler,
           HXError(UITItem, UITEventKind, UITEventHandler, void* data, uint32_t options));
SUITE_CALL(kUITItemSuite, 9, Parent, UITItem(UITItem));
SUITE_CALL(kUITItemSuite, 12, CountChildren, int32_t(UITItem));
SUITE_CALL(kUITItemSuite, 13, ChildAt, UITItem(UITItem, int32_t index));
SUITE_CALL(kUITItemSuite, 22, HeightOfText, int32_t(UITItem, const char16_t* text, int32_t width));

}  // namespace host::node

// A list view with several columns. No row or column is numbered 0.
namespace host::table {

inline constexpr const SuiteId& kSuite = kUITMultiColumnListViewSuite;

SUITE_CALL(kSuite, 1, FromItem, HXError(UITItem, UITTable*));
SUITE_CALL(kSuite, 5, AddColumn,
           HXError(UITTable, uint32_t id, const char16_t* title, UITAlignment, uint32_t width,
                   uint32_t maxWidth, uint32_t minWidth, UITCellKind, uint32_t* column));
SUITE_CALL(kSuite, 10, AddRow, HXError(UITTable, uint32_t* row));
SUITE_CALL(kSuite, 11, RemoveRow, HXError(UITTable, uint32_t row));
SUITE_CALL(kSuite, 12, SetText, HXError(UITTable, uint32_t column, uint32_t row, const char16_t*));

// Image cells show one of a set of images, which stay the caller's.
SUITE_CALL(kSuite, 15, StartImageSet,
           HXError(UITTable, uint32_t kind, uint32_t width, uint32_t height, uint32_t room));
SUITE_CALL(kSuite, 16, AddImage, HXError(UITTable, uint32_t state, void* image));
SUITE_CALL(kSuite, 17, SetImage, HXError(UITTable, uint32_t column, uint32_t row, uint32_t state));

SUITE_CALL(kSuite, 19, SelectRow, HXError(UITTable, uint32_t row));
SUITE_CALL(kSuite, 32, CountSelected, HXError(UITTable, uint32_t* count));
SUITE_CALL(kSuite, 33, FirstSelected, HXError(UITTable, uint32_t* row));
// Column 0 stands for the order in which the rows were added.
SUITE_CALL(kSuite, 40, SortBy, HXError(UITTable, uint32_t column, HXBool ascending));

}  // namespace host::table

namespace host::event {

SUITE_CALL(kUITEventTranslatorSuite, 1, Kind, HXError(UITEvent, UITEventKind*));
SUITE_CALL(kUITEventTranslatorSuite, 2, Target, HXError(UITEvent, void** target));
SUITE_CALL(kUITEventTranslatorSuite, 3, UserData, HXError(UITEvent, void** data));
// Both fail for an event that concerns no cell.
SUITE_CALL(kUITEventTranslatorSuite, 12, Row, HXError(UITEvent, uint32_t* row));
SUITE_CALL(kUITEventTranslatorSuite, 13, Column, HXError(UITEvent, uint32_t* column));

}  // namespace host::event

namespace host::bridge {

inline constexpr const SuiteId& kSuite = kKVXUITConversionSuite;

// Both answer null when the item has no such counterpart.
SUITE_CALL(kSuite, 0, ToDialogItem, KVXItemRef(UITItem));
SUITE_CALL(kSuite, 1, ToToolkitItem, UITItem(KVXItemRef));
SUITE_CALL(kSuite, 6, FindItemBelow, KVXItemRef(UITItem root, int32_t id));

// Both build the layout with that ID from the plug-in's resource context, call `init`, and raise
// when it fails. The second then runs the dialog and destroys it.
SUITE_CALL(kSuite, 2, CreateDialog,
           KVXDialogRef(MWPlugin*, const char* name, int32_t layoutId, KVXDialogStyle,
                        KVXInitProc<KVXDialogRef> init, void* data, int32_t options,
                        PlatformWindow parent));
SUITE_CALL(kSuite, 3, RunDialog,
           int32_t(MWPlugin*, const char* name, int32_t layoutId, KVXDialogStyle,
                   KVXInitProc<KVXDialogRef> init, void* data, int32_t options,
                   PlatformWindow parent));

}  // namespace host::bridge
