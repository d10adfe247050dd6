// Dialogs, and the notifiers and trackers that tell of the user's doings.

#pragma once

#include "host/api/ui/suites.h"
#include "host/api/ui/types.h"

namespace host::dialog {

using Ref = KVXDialogRef;

// Answers what EndModal was given. Hiding the dialog ends the run too.
SUITE_CALL(kKVXDialog, 3, RunModal, int32_t(Ref));
SUITE_CALL(kKVXDialog, 81, EndModal, void(Ref, int32_t answer, HXBool cancelling));
// The dialog's destroy procedure runs first, then those of the items that it still has.
SUITE_CALL(kKVXDialog, 4, Destroy, void(Ref));

SUITE_CALL(kKVXDialog, 5, SetDrawProc, void(Ref, KVXDrawProc<Ref>));
SUITE_CALL(kKVXDialog, 7, DrawByDefault, void(Ref, KVXDrawerRef));
SUITE_CALL(kKVXDialog, 8, SetTrackProc, void(Ref, KVXTrackProc<Ref>));
SUITE_CALL(kKVXDialog, 10, TrackByDefault, HXBool(Ref, KVXTrackerRef));
SUITE_CALL(kKVXDialog, 13, SetNotifyProc, void(Ref, KVXNotifyProc<Ref>));
// Ends the modal run for the OK item and the cancel item. The close box presses the cancel item.
SUITE_CALL(kKVXDialog, 15, NotifyByDefault, void(Ref, KVXNotifierRef));
SUITE_CALL(kKVXDialog, 19, SetDestroyProc, void(Ref, KVXDestroyProc<Ref>));
SUITE_CALL(kKVXDialog, 23, SetUserData, void(Ref, void* data));
SUITE_CALL(kKVXDialog, 24, UserData, void*(Ref));

SUITE_CALL(kKVXDialog, 28, Window, PlatformWindow(Ref));
SUITE_CALL(kKVXDialog, 30, Style, KVXDialogStyle(Ref));
SUITE_CALL(kKVXDialog, 31, SetVisible, void(Ref, HXBool visible));
SUITE_CALL(kKVXDialog, 35, SetActive, void(Ref, HXBool active));
SUITE_CALL(kKVXDialog, 38, LocalBounds, void(Ref, KVXRect* bounds));
SUITE_CALL(kKVXDialog, 39, SetBounds, void(Ref, const KVXRect* bounds));
SUITE_CALL(kKVXDialog, 40, Bounds, void(Ref, KVXRect* bounds));
SUITE_CALL(kKVXDialog, 41, MoveTo, void(Ref, int32_t left, int32_t top));
SUITE_CALL(kKVXDialog, 93, SetRedraws, void(Ref, HXBool redraws));
SUITE_CALL(kKVXDialog, 94, Redraws, HXBool(Ref));

SUITE_CALL(kKVXDialog, 55, SetTitle, void(Ref, const char16_t* title));
SUITE_CALL(kKVXDialog, 57, ReadTitle, void(Ref, char16_t* buffer, int32_t room));
SUITE_CALL(kKVXDialog, 59, TitleLength, int32_t(Ref));

SUITE_CALL(kKVXDialog, 72, FindItem, KVXItemRef(Ref, int32_t id));
SUITE_CALL(kKVXDialog, 75, ItemAfter, KVXItemRef(Ref, KVXItemRef item));
// The item that Escape and the close box press.
SUITE_CALL(kKVXDialog, 79, SetCancelItem, void(Ref, int32_t id));

// Takes what the user has typed so far as the value of its item.
SUITE_CALL(kKVXHost, 21, CommitEdits, void());

}  // namespace host::dialog

namespace host::notifier {

SUITE_CALL(kKVXNotifier, 0, Sender, KVXItemRef(KVXNotifierRef));
SUITE_CALL(kKVXNotifier, 2, HasType, HXBool(KVXNotifierRef, const char* type));

}  // namespace host::notifier

namespace host::tracker {

SUITE_CALL(kKVXTracker, 1, Action, KVXAction(KVXTrackerRef));
SUITE_CALL(kKVXTracker, 9, Key, KVXKey(KVXTrackerRef));

}  // namespace host::tracker
