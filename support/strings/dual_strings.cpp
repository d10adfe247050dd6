#include "support/strings/dual_strings.h"

#include <strings.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>

#include "support/strings/byte_strings.h"
#include "support/strings/utf16.h"

namespace quelvix {
namespace {

constexpr size_t kMaxBytesStripped = 65535;

size_t UnitSize(bool wide) { return wide ? sizeof(char16_t) : 1; }

void WriteTerminated(char* target, std::string_view bytes, bool wide) {
  std::memmove(target, bytes.data(), bytes.size());
  std::fill_n(target + bytes.size(), UnitSize(wide), '\0');
}

// The characters of `source`, without a mark, as they would stand in a wide or a byte string.
std::string TailInWidth(const char* source, bool wide) {
  std::string_view bytes = DualView(source);
  if (IsWide(source)) bytes.remove_prefix(kWideMark.size());
  if (IsWide(source) == wide) return std::string(bytes);

  std::string tail;
  if (wide) {
    for (const char byte : bytes) tail.append({'\0', byte});
  } else {
    for (const char16_t unit : UnitsFromBigEndian(bytes)) {
      tail += unit <= UCHAR_MAX ? static_cast<char>(unit) : '?';
    }
  }
  return tail;
}

// The length of a string that may have no terminator within `limit` bytes.
size_t LengthWithin(const char* string, size_t limit, bool wide) {
  if (!wide) return strnlen(string, limit);
  size_t length = 0;
  while (length + sizeof(char16_t) <= limit && BigEndianUnitAt(string + length) != 0) {
    length += sizeof(char16_t);
  }
  return length;
}

bool StripWide(char* string, bool (*strip)(char16_t*)) {
  std::u16string units = UnitsFromBigEndian(DualView(string));
  const bool anyLeft = strip(units.data());
  WriteTerminated(string, BigEndianFromUnits(units.c_str()), true);
  return anyLeft;
}

}  // namespace

bool IsWide(const char* string) {
  return string && string[0] == kWideMark[0] && string[1] == kWideMark[1];
}

std::string_view DualView(const char* string) {
  return string ? std::string_view(string, miStrlen(string)) : "";
}

size_t miStrlen(const char* string) {
  return IsWide(string) ? miUCSStrlen(string) : std::strlen(string);
}

bool miStrEmpty(const char* string) { return !string || *string == '\0'; }

char* miStrcpy(char* target, const char* source) {
  WriteTerminated(target, DualView(source), IsWide(source));
  return target;
}

// A wide copy ends with a whole 0 unit inside the size, as a byte copy ends with a 0 byte.
char* miStrncpy(char* target, const char* source, size_t size) {
  return IsWide(source) ? miWideStrncpy(target, source, size)
                        : miStrncpy_Standard(target, source, size);
}

HostBlock<char> miCopyStrImpl(const char* string) {
  if (!string) return nullptr;
  HostBlock<char> copy(static_cast<char*>(HXcalloc(miStrlen(string) + sizeof(char16_t), 1)));
  if (copy) miStrcpy(copy.get(), string);
  return copy;
}

// The target keeps its width: bytes copied as they are would not read as its characters.
char* miStrcat(char* target, const char* source) {
  const bool wide = IsWide(target);
  WriteTerminated(target + miStrlen(target), TailInWidth(source, wide), wide);
  return target;
}

// As miStrcat, and what has no room is cut at a whole character of the target's width.
bool miStrncat(char* target, const char* source, size_t size) {
  if (size == 0) return false;
  const bool wide = size >= kWideMark.size() && IsWide(target);
  const size_t room = (size / UnitSize(wide) - 1) * UnitSize(wide);
  const std::string joined =
      std::string(target, LengthWithin(target, size, wide)) + TailInWidth(source, wide);
  WriteTerminated(target, std::string_view(joined).substr(0, room), wide);
  return joined.size() <= room;
}

int miStrcmp(const char* a, const char* b) {
  return IsWide(a) && IsWide(b) ? miUCSStrncmp(a, b, SIZE_MAX) : std::strcmp(a, b);
}

int miStricmp(const char* a, const char* b) {
  return IsWide(a) && IsWide(b) ? miUCSStrnicmp(a, b, SIZE_MAX) : strcasecmp(a, b);
}

int miStrncmp(const char* a, const char* b, size_t count) {
  return IsWide(a) && IsWide(b) ? miUCSStrncmp(a, b, count) : strncasecmp(a, b, count);
}

bool miStrEq(const char* a, const char* b) { return a && b ? miStrcmp(a, b) == 0 : a == b; }

const char* miStrchr(const char* string, int character) {
  return IsWide(string) ? miUCSStrchr_(string, static_cast<char16_t>(character))
                        : std::strchr(string, character);
}

char* miStrchr(char* string, int character) {
  return const_cast<char*>(miStrchr(static_cast<const char*>(string), character));
}

// The last match in either width, so that a path's last '/' is found in wide text too.
const char* miStrrchr(const char* string, int character) {
  if (!IsWide(string)) return std::strrchr(string, character);
  const size_t index = UnitsFromBigEndian(DualView(string)).rfind(static_cast<char16_t>(character));
  return index == std::u16string::npos ? nullptr : string + index * sizeof(char16_t);
}

char* miStrrchr(char* string, int character) {
  return const_cast<char*>(miStrrchr(static_cast<const char*>(string), character));
}

bool miStrip(char* string) {
  if (!string) return false;
  if (IsWide(string)) return StripWide(string, miUCSStrip);
  std::string_view kept = string;
  while (!kept.empty() && miIsspace(kept.front())) kept.remove_prefix(1);
  while (!kept.empty() && miIsspace(kept.back())) kept.remove_suffix(1);
  WriteTerminated(string, kept, false);
  return !kept.empty();
}

bool miStripAll(char* string) {
  if (!string) return false;
  if (IsWide(string)) return StripWide(string, miUCSStripAll);
  char* unexamined = string + strnlen(string, kMaxBytesStripped);
  WriteTerminated(std::remove_if(string, unexamined, miIsspace), unexamined, false);
  return *string != '\0';
}

}  // namespace quelvix
