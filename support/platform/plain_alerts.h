// Alerts made of plain strings. They have no use for a parent window.

#pragma once

#include <cstddef>
#include <cstdint>

#include "support/resources/strings.h"

namespace quelvix {

enum class PlainIcon : int32_t { kStop = 0, kNote = 1, kQuestion = 2, kCaution = 3 };
enum class PlainButtons : int32_t { kOk = 0, kOkCancel = 1, kYesNo = 2, kYesNoCancel = 3 };
enum class PlainAnswer : int32_t { kNone = 0, kOk = 1, kCancel = 2, kNo = 3, kYes = 4 };

PlainAnswer mdAlertText(void* parent, PlainIcon icon, PlainButtons buttons, const char* message);

// Formats the message as printf does, and cuts it at 4,095 bytes.
PlainAnswer mdAlertStr(void* parent, PlainIcon icon, PlainButtons buttons, const char* format, ...);

// The localised string is the format.
template <typename... Arguments>
PlainAnswer mdAlertEx(void* parent, PlainIcon icon, PlainButtons buttons, StrIDS id,
                      Arguments... arguments) {
  constexpr size_t kFormatSize = 2050;
  char buffer[kFormatSize];
  const char* format = mdGetString(id, buffer, sizeof buffer);
  return mdAlertStr(parent, icon, buttons, format ? format : "", arguments...);
}

template <typename... Arguments>
PlainAnswer mdAlert(PlainIcon icon, PlainButtons buttons, StrIDS id, Arguments... arguments) {
  return mdAlertEx(nullptr, icon, buttons, id, arguments...);
}

// The localised string without its access-key marks; "&&" stands for an ampersand.
char* mdGetButtonString(StrIDS id, char* buffer, size_t size);

}  // namespace quelvix
