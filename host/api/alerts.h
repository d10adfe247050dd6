// Alerts, and the answers that the host remembers for them from run to run.

#pragma once

#include "host/api/tables.h"
#include "host/api/types.h"

enum QVAlertIcon : uint32_t { kIconNone = 0, kIconError = 1, kIconQuestion = 2, kIconNote = 3 };

// The buttons of an alert that marks none as shown.
enum QVButtonSet : uint16_t {
  kButtonsAsShown = 0,
  kButtonsOk = 1,
  kButtonsOkCancel = 2,
  kButtonsYesNo = 3,
  kButtonsYesNoCancel = 4,
};

// A null label shows the host's own.
struct QVAlertButton {
  HXBool shown;
  HXText label;
};

struct QVAlertCheckBox {
  HXBool shown;
  HXText label;
  HXBool value;  // Read back after the alert.
};

struct QVAlertParams {
  uint32_t size;
  QVDoc parent;
  HXText title;
  QVAlertIcon icon;
  HXText message;
  HXBool beep;
  QVAlertButton buttons[3];
  QVAlertCheckBox checkBox;
  QVButtonSet buttonSet;
};

namespace host {

// Both answer the number of the button pressed, from 1.
HOST_CALL(kPlenView, 370, ShowAlert, int32_t(QVAlertParams* params));
HOST_CALL(kPlenView, 369, ShowPlainAlert,
          int32_t(QVAlertIcon icon, const char* message, const char* button1, const char* button2,
                  const char* button3, HXBool beep));

HOST_CALL(kPlenView, 371, RememberAnswer, void(const char* key, int32_t answer));
HOST_CALL(kPlenView, 372, RememberedAnswer, int32_t(const char* key));  // 0 when there is none.

// The host's own label of that key, in the interface language.
HOST_CALL(kUnix, 1, LocalizedLabel,
          const char*(void* parentWindow, const char* key, const char* fallback));

}  // namespace host
