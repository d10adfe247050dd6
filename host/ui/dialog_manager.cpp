/*
 * Connects the host to GTK dialogs: OpenDisplay has to succeed first, then one DialogManager hooks
 * the dialog suites, the window calls, the file chooser and the alert windows into the host. Its
 * destructor announces that the suites will go, if they were acquired.
 */
#include "host/ui/dialog_manager.h"

#include <gtk/gtk.h>

#include <utility>

#include "host/api/ui/suites.h"
#include "host/core/notifications.h"
#include "host/core/tables.h"
#include "host/ui/loop/event_loop.h"
#include "host/ui/suites/suites.h"
#include "host/ui/windows/host_windows.h"
#include "host/ui/windows/questions.h"
#include "host/viewer/suites.h"

namespace plenavo {
namespace {

bool gSuitesAreHeld = false;

void ServeDialogSuites() {
#define SERVE(Name, servedAs, version) ServeSuite(host::k##Name);
  DIALOG_SUITES(SERVE)
#undef SERVE
  ProvideDialogSuite();
  ProvideItemSuite();
  ProvideListSuites();
  ProvideToolkitSuites();
  ProvideTableSuite();
}

}  // namespace

bool OpenDisplay() {
  // An index must not depend on whether it was built from a dialog or from the command line.
  gtk_disable_setlocale();
  g_set_prgname("plenavo");
  return gtk_init_check(nullptr, nullptr);
}

DialogManager::DialogManager() {
  Provide(host::ServeDialogSuites, ServeDialogSuites);
  Provide(host::DidAcquireDialogSuites, [] { gSuitesAreHeld = true; });
  ProvideWindowCalls();
  ProvideFileChooser();
  SetAlertPresenter(ShowAlertWindow);
}

// Idle calls and the notification come before the presenter is dropped, so an alert that they
// cause still gets a window. The exchange clears the flag, so a later manager starts without it.
DialogManager::~DialogManager() {
  RunIdleCalls();
  if (std::exchange(gSuitesAreHeld, false)) Notify(host::kDialogSuitesWillGo);
  SetAlertPresenter(nullptr);
}

}  // namespace plenavo
