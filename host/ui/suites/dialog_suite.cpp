/*
 * Connects the dialog calls of the suites to the dialogs, by registering one small function for
 * each call. The functions keep nothing themselves: they read or change the dialog they are given,
 * or the notifier or tracker that a plug-in's procedure has received. They do not test these
 * references for null, so a caller must pass a live one.
 */
#include "host/api/ui/dialogs.h"
#include "host/ui/suites/suites.h"
#include "host/ui/windows/dialog.h"
#include "host/ui/windows/host_windows.h"
#include "host/viewer/suites.h"

namespace plenavo {
namespace {

using namespace host::dialog;

void ProvideProcedureCalls() {
  Provide(SetUserData, [](Ref dialog, void* data) { dialog->userData = data; });
  Provide(UserData, [](Ref dialog) { return dialog->userData; });
  // GTK draws every item itself, so no draw procedure is ever due.
  Provide(SetDrawProc, [](Ref, KVXDrawProc<Ref>) {});
  Provide(SetTrackProc, [](Ref dialog, KVXTrackProc<Ref> proc) { dialog->trackProc = proc; });
  Provide(SetNotifyProc, [](Ref dialog, KVXNotifyProc<Ref> proc) { dialog->notifyProc = proc; });
  Provide(SetDestroyProc, [](Ref dialog, KVXDestroyProc<Ref> proc) { dialog->destroyProc = proc; });
  // A plug-in's own procedure can use this, and the call after it, to leave an event to the
  // dialog's standard handling.
  Provide(TrackByDefault, [](Ref dialog, KVXTrackerRef tracker) -> HXBool {
    return dialog->TrackByDefault(*tracker);
  });
  Provide(NotifyByDefault,
          [](Ref dialog, KVXNotifierRef notifier) { dialog->NotifyByDefault(*notifier); });
}

void ProvideFrameCalls() {
  Provide(Window, [](Ref dialog) { return AsPlatformWindow(dialog->Window()); });
  Provide(Style, [](Ref dialog) { return dialog->style; });
  Provide(SetVisible, [](Ref dialog, HXBool visible) { dialog->SetVisible(visible); });
  Provide(SetActive, [](Ref dialog, HXBool active) {
    // A dialog behind the front one is not raised, and a request to make a dialog inactive changes
    // nothing.
    if (active && dialog == FrontDialog()) gtk_window_present(dialog->Window());
  });
  Provide(Bounds, [](Ref dialog, KVXRect* bounds) { *bounds = BoundsOf(dialog->Window()); });
  Provide(LocalBounds, [](Ref dialog, KVXRect* bounds) {
    *bounds = {};
    // GTK fills in just two edges, so the rectangle is cleared first. A window of 400 by 300 gives
    // a right edge of 400 and a bottom edge of 300, whatever its place on the screen.
    gtk_window_get_size(dialog->Window(), &bounds->right, &bounds->bottom);
  });
  Provide(MoveTo, [](Ref dialog, int32_t left, int32_t top) {
    gtk_window_move(dialog->Window(), left, top);
  });
}

void ProvideEventCalls() {
  Provide(host::notifier::Sender, [](KVXNotifierRef notifier) { return notifier->sender; });
  Provide(host::notifier::HasType, [](KVXNotifierRef notifier, const char* type) -> HXBool {
    return notifier->type == type;
  });
  Provide(host::tracker::Action, [](KVXTrackerRef tracker) { return tracker->action; });
  Provide(host::tracker::Key, [](KVXTrackerRef tracker) { return tracker->key; });
}

}  // namespace

void ProvideDialogSuite() {
  Provide(RunModal, [](Ref dialog) { return dialog->RunModal(); });
  // The last argument has no effect: the dialog ends in the same way for either value.
  Provide(EndModal, [](Ref dialog, int32_t answer, HXBool) { dialog->EndModal(answer); });
  Provide(Destroy, [](Ref dialog) { dialog->Destroy(); });
  Provide(FindItem, [](Ref dialog, int32_t id) { return dialog->Root().Find(id); });
  Provide(SetCancelItem, [](Ref dialog, int32_t id) { dialog->cancelItem = id; });
  // This call names no dialog, so it goes to the front one and does nothing when there is none.
  Provide(CommitEdits, [] {
    if (Dialog* const dialog = FrontDialog()) dialog->CommitEdits();
  });
  ProvideProcedureCalls();
  ProvideFrameCalls();
  ProvideEventCalls();
}

}  // namespace plenavo
