#include "support/platform/plain_alerts.h"

#include <array>
#include <cstdarg>

#include "host/api/alerts.h"
#include "support/platform/windows.h"
#include "support/strings/byte_strings.h"

namespace quelvix {
namespace {

constexpr size_t kMessageSize = 4096;

struct Button {
  const char* key;
  const char* fallback;
  PlainAnswer answer;
  const char* label = nullptr;  // Once it is fetched.
};

Button gOk{"qvOKButton", "OK", PlainAnswer::kOk};
Button gCancel{"qvCancelButton", "Cancel", PlainAnswer::kCancel};
Button gYes{"qvYesButton", "Yes", PlainAnswer::kYes};
Button gNo{"qvNoButton", "No", PlainAnswer::kNo};

std::array<Button*, 3> ButtonsOf(PlainButtons buttons) {
  switch (buttons) {
    case PlainButtons::kOk: return {&gOk};
    case PlainButtons::kOkCancel: return {&gOk, &gCancel};
    case PlainButtons::kYesNo: return {&gYes, &gNo};
    case PlainButtons::kYesNoCancel: return {&gYes, &gNo, &gCancel};
  }
  return {};
}

const char* LabelOf(Button* button) {
  if (!button) return nullptr;
  if (!button->label) {
    button->label = gpParentWindow
                        ? host::LocalizedLabel(gpParentWindow, button->key, button->fallback)
                        : button->fallback;
  }
  return button->label;
}

QVAlertIcon IconOf(PlainIcon icon) {
  switch (icon) {
    case PlainIcon::kStop: return kIconError;
    case PlainIcon::kQuestion: return kIconQuestion;
    case PlainIcon::kNote:
    case PlainIcon::kCaution: return kIconNote;
  }
  return kIconNone;
}

}  // namespace

PlainAnswer mdAlertText(void* /*parent*/, PlainIcon icon, PlainButtons buttons,
                        const char* message) {
  const auto shown = ButtonsOf(buttons);
  const int32_t pressed = host::ShowPlainAlert(IconOf(icon), message, LabelOf(shown[0]),
                                               LabelOf(shown[1]), LabelOf(shown[2]), true);
  // What is no button's number counts as the last button.
  PlainAnswer answer = PlainAnswer::kNone;
  for (int32_t number = 1; const Button* button : shown) {
    if (button) answer = button->answer;
    if (number++ == pressed) break;
  }
  return answer;
}

PlainAnswer mdAlertStr(void* parent, PlainIcon icon, PlainButtons buttons, const char* format,
                       ...) {
  char message[kMessageSize];
  va_list arguments;
  va_start(arguments, format);
  miVsnprintf(message, sizeof message, format, arguments);
  va_end(arguments);
  return mdAlertText(parent, icon, buttons, message);
}

char* mdGetButtonString(StrIDS id, char* buffer, size_t size) {
  if (size == 0 || !mdGetString(id, buffer, size)) return nullptr;
  char* kept = buffer;
  for (const char* read = buffer; *read; ++read) {
    if (*read == '&' && *++read == '\0') break;
    *kept++ = *read;
  }
  *kept = '\0';
  return buffer;
}

}  // namespace quelvix
