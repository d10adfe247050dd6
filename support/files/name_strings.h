// File names as plain strings.

#pragma once

#include <string>
#include <string_view>

#include "host/api/types.h"
#include "support/encoded/record.h"

namespace quelvix {

// Sets the string to the device-independent path.
void miHXPathNameToString(HXPathName path, HXFileSys fileSys, EStr& string);

// A part that the path does not have is null.
struct FileNameParts {
  const char* folder;
  const char* base;
  const char* extension;
};

// Splits a path in place, at its last slash and at the last dot after that.
FileNameParts miFNBreak(char* path);
// The path with those of its parts replaced that are not null.
std::string miFNDerive(const char* path, const char* folder, const char* base,
                       const char* extension);

// Whether a name would do for DOS: its characters, and parts of eight and three.
bool miIsValidDOSChar(char character);
bool miIsValidDOSDIPath(std::string_view path);
bool miIsValidDOSPath(std::string_view path);

}  // namespace quelvix
