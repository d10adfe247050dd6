#include "support/alerts/button_set_alerts.h"

#include <iterator>

#include "support/errors.h"
#include "support/text/text.h"

namespace quelvix {
namespace {

// By button set, and then by button from the first.
constexpr AlertAnswer kAnswers[][3] = {{},
                                       {kAnswerOk},
                                       {kAnswerOk, kAnswerCancel},
                                       {kAnswerYes, kAnswerNo},
                                       {kAnswerYes, kAnswerNo, kAnswerCancel}};

AlertAnswer AnswerOf(QVButtonSet buttons, int32_t pressed) {
  if (buttons >= std::size(kAnswers)) return kAnswerNone;
  const auto& answers = kAnswers[buttons];
  return pressed >= 1 && pressed <= std::ssize(answers) ? answers[pressed - 1] : kAnswerNone;
}

}  // namespace

AlertAnswer miQVAlertEx(QVDoc parent, QVAlertIcon icon, QVButtonSet buttons, HXText message,
                        HXText label1, HXText label2, HXText label3, bool beep) {
  QVAlertParams block{.size = sizeof block,
                      .parent = parent,
                      .icon = icon,
                      .message = message,
                      .beep = beep,
                      .buttons = {{.label = label1}, {.label = label2}, {.label = label3}},
                      .buttonSet = buttons};
  return GuardedOr(kAnswerNone, [&] { return AnswerOf(buttons, host::ShowAlert(&block)); });
}

AlertAnswer miQVAlert(QVDoc parent, QVAlertIcon icon, QVButtonSet buttons, HXText message,
                      bool beep) {
  return miQVAlertEx(parent, icon, buttons, message, nullptr, nullptr, nullptr, beep);
}

AlertAnswer miQVAlertChar(QVDoc parent, QVAlertIcon icon, QVButtonSet buttons, const char* message,
                          bool beep) {
  return GuardedOr(kAnswerNone, [&] {
    return miQVAlert(parent, icon, buttons, CHXText(message, CHXText::kInterfaceBytes).get(), beep);
  });
}

AlertAnswer miQVAlertCode(QVDoc parent, QVAlertIcon icon, QVButtonSet buttons, StrIDS message,
                          HXText value, bool beep) {
  return GuardedOr(kAnswerNone, [&] {
    CHXText text(message);
    if (value) text.replace("%s", CHXTextRef(value));
    return miQVAlert(parent, icon, buttons, text.get(), beep);
  });
}

AlertAnswer miQVAlertCodeEx(QVDoc parent, QVAlertIcon icon, QVButtonSet buttons, StrIDS message,
                            const char* value, bool beep) {
  return GuardedOr(kAnswerNone, [&] {
    const CHXText text(value, CHXText::kInterfaceBytes);
    return miQVAlertCode(parent, icon, buttons, message, value ? text.get() : nullptr, beep);
  });
}

}  // namespace quelvix
