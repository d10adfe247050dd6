// The suites of the host's dialog manager (KVX) and of its toolkit (UIT).

#pragma once

#include "host/api/notifications.h"
#include "host/api/suite.h"

// clang-format off
#define DIALOG_SUITES(X) \
  X(KVXBasic, "KVX Basic Suite", 8) \
  X(KVXHost, "KVX Host Suite", 6) \
  X(KVXDialog, "KVX Dialog Suite", 9) \
  X(KVXItem, "KVX Item Suite", 9) \
  X(KVXList, "KVX List Suite", 4) \
  X(KVXEntry, "KVX Entry Suite", 6) \
  X(KVXImage, "KVX Image Suite", 2) \
  X(KVXDrawer, "KVX Drawer Suite", 5) \
  X(KVXNotifier, "KVX Notifier Suite", 2) \
  X(KVXTracker, "KVX Tracker Suite", 1) \
  X(KVXHierarchyList, "KVX Hierarchy List Suite", 5) \
  X(KVXListEntry, "KVX List Entry Suite", 4) \
  X(UITCheckBoxSuite, "UIT CheckBox Suite", 3) \
  X(UITEnvironSuite, "UIT Environ Suite", 1) \
  X(UITEventTranslatorSuite, "UIT Event Suite", 2) \
  X(UITGroupBoxSuite, "UIT GroupBox Suite", 2) \
  X(UITHierarchyListBoxSuite, "UIT HierarchyListBox Suite", 3) \
  X(UITIDSuite, "UIT ID Suite", 1) \
  X(UITImageSuite, "UIT Image Suite", 2) \
  X(UITItemSuite, "UIT Item Suite", 3) \
  X(UITMultiColumnListViewSuite, "UIT Multi Column List View Suite", 3) \
  X(UITPaneSuite, "UIT Pane Suite", 2) \
  X(UITPicturePushButtonSuite, "UIT PicturePushButton Suite", 3) \
  X(UITPictureStaticSuite, "UIT PictureStatic Suite", 2) \
  X(UITPopupListSuite, "UIT PopupList Suite", 2) \
  X(UITPushButtonSuite, "UIT PushButton Suite", 2) \
  X(UITRadioButtonGroupSuite, "UIT RadioButtonGroup Suite", 1) \
  X(UITRadioButtonSuite, "UIT RadioButton Suite", 2) \
  X(UITScrollingViewSuite, "UIT ScrollingView Suite", 2) \
  X(UITSliderSuite, "UIT Slider Suite", 2) \
  X(UITTabGroupSuite, "UIT TabGroup Suite", 2) \
  X(UITTabSuite, "UIT Tab Suite", 2) \
  X(UITTextControlSuite, "UIT TextControl Suite", 3) \
  X(UITTextEditPopupSuite, "UIT TextEditPopup Suite", 2) \
  X(UITVersionSuite, "UIT Version Suite", 2) \
  X(UITVisualObjectSuite, "UIT VisualObject Suite", 1) \
  X(UITWindowSuite, "UIT Window Suite", 3) \
  X(KVXUITConversionSuite, "KVX UIT Conversion Suite", 2) \
  X(KVXIcon, "KVX Icon Suite", 2)
// clang-format on

namespace host {

#define DECLARE_SUITE(Name, servedAs, version) inline constexpr SuiteId k##Name{servedAs, version};
DIALOG_SUITES(DECLARE_SUITE)
#undef DECLARE_SUITE

// A plug-in calls the first before it acquires the suites, and the second when it has them.
HOST_CALL(kPlenViewUserInterface, 504, ServeDialogSuites, void());
HOST_CALL(kPlenViewUserInterface, 472, DidAcquireDialogSuites, void());
inline constexpr Notification<> kDialogSuitesWillGo{116};

}  // namespace host
