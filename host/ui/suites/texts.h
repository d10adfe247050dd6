// Between the texts of the suites and GTK's.

#pragma once

#include <string>

#include "host/core/encodings.h"
#include "host/ui/loop/widgets.h"

namespace plenavo {

inline std::string FromSuiteText(const char16_t* text) {
  return Displayable(ToUtf8(text ? text : u""));
}

inline int32_t SuiteTextLength(const std::string& text) {
  return static_cast<int32_t>(FromUtf8(text).size());
}

// Copies what fits, with a terminator.
inline void CopySuiteText(const std::string& text, char16_t* buffer, int32_t room) {
  if (room > 0) buffer[FromUtf8(text).copy(buffer, static_cast<size_t>(room) - 1)] = 0;
}

}  // namespace plenavo
