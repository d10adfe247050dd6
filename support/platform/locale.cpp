#include "support/platform/locale.h"

#include <glib.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "host/api/viewer.h"
#include "support/strings/byte_strings.h"

namespace quelvix {
namespace {

// Besides what a shell acts on, a newline ends the command, and a '"' or a '\' can undo the quotes
// around the text.
constexpr char kUnsafeOnCommandLines[] = ";`$><|'{}*?&\n\"\\";

HostBlock<char> ConvertOrCopy(const char* text, decltype(&g_locale_to_utf8) convert) {
  if (!text) return nullptr;
  const std::unique_ptr<char, decltype(&g_free)> converted(
      convert(text, -1, nullptr, nullptr, nullptr), g_free);
  return CopyToHostBlock(converted ? converted.get() : text);
}

void ReplaceFirst(char* text, char from, char to) {
  char* found = std::strchr(text, from);
  if (found && *found) *found = to;
}

}  // namespace

HostBlock<char> unix_locale_to_utf8(const char* text) {
  return ConvertOrCopy(text, g_locale_to_utf8);
}

HostBlock<char> unix_locale_from_utf8(const char* text) {
  return ConvertOrCopy(text, g_locale_from_utf8);
}

double mdAtof(const char* text) {
  std::string local = text;
  ReplaceFirst(local.data(), '.', host::DecimalSeparator());
  return std::strtod(local.c_str(), nullptr);
}

void FloatToCString(char* buffer, size_t size, const char* format, double value) {
  if (size == 0) return;
  miSnprintf(buffer, size, format, value);
  ReplaceFirst(buffer, host::DecimalSeparator(), '.');
}

bool mdIsCommandLineSafe(const char* text) {
  return text && g_utf8_validate(text, -1, nullptr) && !std::strpbrk(text, kUnsafeOnCommandLines);
}

}  // namespace quelvix
