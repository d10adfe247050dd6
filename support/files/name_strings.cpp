/*
 * Splits, rebuilds and tests file names as plain strings, and turns a host path into such a
 * string. miFNBreak cuts the string it is given, and miFNDerive runs it on a private copy before
 * joining the parts again.
 */
#include "support/files/name_strings.h"

#include <cctype>
#include <cstring>

#include "support/encoded/content.h"
#include "support/files/path_name.h"

namespace quelvix {
namespace {

constexpr std::string_view kDosPunctuation = ":\\.$%'-_@{}~`!#()&";
constexpr int kDosNameLength = 8;
constexpr int kDosExtensionLength = 3;
constexpr int kDosDriveLength = 2;

// Ends the string at the last `separator` and answers what follows it.
char* CutAtLast(char* string, char separator) {
  char* cut = std::strrchr(string, separator);
  if (cut) *cut++ = '\0';
  return cut;
}

bool FitsDos(std::string_view path, int room) {
  for (const char character : path) {
    // The slash is let through here because miIsValidDOSChar refuses it.
    if (room < 0 || (character != '/' && !miIsValidDOSChar(character))) return false;
    --room;
    if (character == '/') room = kDosNameLength;
    if (character == '.') room = kDosExtensionLength;
  }
  return true;
}

}  // namespace

void miHXPathNameToString(HXPathName path, HXFileSys fileSys, EStr& string) {
  EStrSetBytes(string, CHXPathName(path, fileSys).diPath().c_str(), kESEDefault);
}

// The parts point into `path` and last only as long as it does. "docs/a.b.txt" gives "docs", "a.b"
// and "txt". The dot is sought after the slash, so "v1.2/readme" has no extension.
FileNameParts miFNBreak(char* path) {
  char* afterFolder = CutAtLast(path, '/');
  char* name = afterFolder ? afterFolder : path;
  const char* extension = CutAtLast(name, '.');
  return {afterFolder ? path : nullptr, *name ? name : nullptr, extension};
}

std::string miFNDerive(const char* path, const char* folder, const char* base,
                       const char* extension) {
  std::string copy = path;
  // `own` points into `copy`, which must therefore live until the parts are joined. "docs/a.txt"
  // with only the extension "fdf" given becomes "docs/a.fdf".
  const FileNameParts own = miFNBreak(copy.data());
  std::string derived;
  if (const char* part = folder ? folder : own.folder) derived.append(part).append("/");
  if (const char* part = base ? base : own.base) derived.append(part);
  if (const char* part = extension ? extension : own.extension) derived.append(".").append(part);
  return derived;
}

bool miIsValidDOSChar(char character) {
  return std::isalnum(static_cast<unsigned char>(character)) ||
         kDosPunctuation.find(character) != std::string_view::npos;
}

bool miIsValidDOSDIPath(std::string_view path) {
  return !path.starts_with('/') && FitsDos(path, kDosNameLength);
}

// Starting at two leaves room for a drive: "C:/A.TXT" passes, but "ABC/A.TXT" fails at its slash.
bool miIsValidDOSPath(std::string_view path) { return FitsDos(path, kDosDriveLength); }

}  // namespace quelvix
