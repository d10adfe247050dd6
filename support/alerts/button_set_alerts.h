// Alerts that name a set of buttons instead of listing them.

#pragma once

#include <cstdint>

#include "host/api/alerts.h"
#include "support/resources/string_ids.h"

namespace quelvix {

enum AlertAnswer : int32_t {
  kAnswerNone = 0,  // Also after a host error.
  kAnswerOk = 1,
  kAnswerCancel = 2,
  kAnswerYes = 3,
  kAnswerNo = 4,
};

// A null label shows the host's own.
AlertAnswer miQVAlertEx(QVDoc parent, QVAlertIcon icon, QVButtonSet buttons, HXText message,
                        HXText label1, HXText label2, HXText label3, bool beep);
AlertAnswer miQVAlert(QVDoc parent, QVAlertIcon icon, QVButtonSet buttons, HXText message,
                      bool beep);

// Bytes are in the interface encoding. A value, unless null, replaces "%s" in the localised string.
AlertAnswer miQVAlertChar(QVDoc parent, QVAlertIcon icon, QVButtonSet buttons, const char* message,
                          bool beep);
AlertAnswer miQVAlertCode(QVDoc parent, QVAlertIcon icon, QVButtonSet buttons, StrIDS message,
                          HXText value, bool beep);
AlertAnswer miQVAlertCodeEx(QVDoc parent, QVAlertIcon icon, QVButtonSet buttons, StrIDS message,
                            const char* value, bool beep);

}  // namespace quelvix
