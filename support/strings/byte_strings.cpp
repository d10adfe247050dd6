#include "support/strings/byte_strings.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quelvix {
namespace {

constexpr size_t kTimeTextSize = 130;
constexpr char kLibraryTimeFormat[] = "%a %b %e %H:%M:%S %Y";

std::span<char> BytesOf(char* string) { return {string, std::strlen(string)}; }

char* ChangeCase(char* string, int (*change)(int)) {
  for (char& byte : BytesOf(string)) {
    byte = static_cast<char>(change(static_cast<unsigned char>(byte)));
  }
  return string;
}

// `folders` are the components before a "..". Answers whether they absorbed it.
bool StepUp(std::vector<std::string_view>& folders) {
  if (folders.empty() || folders.back() == ".." || folders.back() == ".") return false;
  const bool atRoot = folders.size() == 1 && folders.back().empty();
  if (!atRoot) folders.pop_back();
  return true;
}

}  // namespace

bool miIsspace(int character) {
  return character == ' ' || (character >= '\t' && character <= '\r');
}

void miTranslate(char* string, char from, char to) {
  std::ranges::replace(BytesOf(string), from, to);
}

char* miStrlwr(char* string) { return ChangeCase(string, tolower); }

char* miStrupr(char* string) { return ChangeCase(string, toupper); }

// Each "." goes before a ".." after it is resolved, so that "/a/./../b" becomes "/b", as the file
// system reads it.
void miSubstituteDots(char* path) {
  std::vector<std::string_view> folders;
  std::string_view rest = path;
  for (size_t slash = rest.find('/'); slash != rest.npos; slash = rest.find('/')) {
    const std::string_view folder = rest.substr(0, slash);
    rest.remove_prefix(slash + 1);
    if (folder == "." && !folders.empty()) continue;
    if (folder != ".." || !StepUp(folders)) folders.push_back(folder);
  }
  std::string resolved;
  for (const std::string_view folder : folders) resolved.append(folder) += '/';
  resolved += rest;
  std::copy_n(resolved.c_str(), resolved.size() + 1, path);
}

char* miStrncpy_Standard(char* target, const char* source, size_t size) {
  if (size == 0) return target;
  std::strncpy(target, source, size - 1);
  target[size - 1] = '\0';
  return target;
}

const char* miStrstr(const char* string, const char* part) { return std::strstr(string, part); }

char* miStrstr(char* string, const char* part) { return std::strstr(string, part); }

HostBlock<char> miCopyMem(const void* block, size_t size) {
  HostBlock<char> copy(static_cast<char*>(host::Allocate(size)));
  if (copy) std::copy_n(static_cast<const char*>(block), size, copy.get());
  return copy;
}

int miSnprintf(char* target, size_t size, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const int length = miVsnprintf(target, size, format, arguments);
  va_end(arguments);
  return length;
}

int miVsnprintf(char* target, size_t size, const char* format, va_list arguments) {
  const int length = std::vsnprintf(target, size, format, arguments);
  if (size > 0) target[size - 1] = '\0';
  return length;
}

const char* miStrftime(const char* format) {
  static char text[kTimeTextSize];
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  size_t length = std::strftime(text, sizeof text, format ? format : kLibraryTimeFormat, &local);
  if (length >= 2 && text[length - 1] == '\n') --length;
  text[length] = '\0';
  return text;
}

char* miItoa(int32_t number, char* buffer) {
  const std::string digits = std::to_string(number);
  std::copy_n(digits.c_str(), digits.size() + 1, buffer);
  return buffer;
}

int32_t miAtoi(const char* string) {
  using Limits = std::numeric_limits<int32_t>;
  const long value = std::strtol(string, nullptr, 10);
  return static_cast<int32_t>(std::clamp<long>(value, Limits::min(), Limits::max()));
}

int32_t miAtol(const char* string) { return miAtoi(string); }

}  // namespace quelvix
