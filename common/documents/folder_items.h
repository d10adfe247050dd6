// Lists and deletes the contents of folders. A symbolic link counts as a file: it is removed, and
// never followed.

#pragma once

#include <optional>
#include <span>
#include <vector>

#include "support/files/file.h"
#include "support/files/path_name.h"

namespace quelvix {

struct _t_CHXFileItem {
  CHXPathName path;
  bool isFile;
};

// Which of a folder's own items to take. A subfolder is taken with all that it holds.
struct FolderParts {
  bool files = false;
  bool subfolders = false;
  bool itself = false;
};
inline constexpr FolderParts kWholeFolder = {.files = true, .subfolders = true, .itself = true};

// Every folder comes after the items inside it.
std::vector<_t_CHXFileItem> myEnumCacheFolder(const CHXPathName& folder, FolderParts parts);

// Deletes what it can, and answers whether all is gone. A missing folder counts as deleted.
bool myEnumFolderAndDelete(const CHXPathName& folder, FolderParts parts);

// Deletes a folder with all that it holds, or a file unless `keepFile`.
HXError CleanThisItem(const CHXPathName& path, bool keepFile);

// Reads the next line that is not empty, and keeps as much of it as fits with a terminator.
// Answers whether it kept anything.
bool CHXFilegets(std::span<char> buffer, CHXFile& file);
// Removes one final CR or LF.
void TruncateAtEndOfLine(char* line);

inline void CHXPathNameReplaceExt(CHXPathName& path, const char* extension) {
  path.replaceExt(extension);
}
inline void CHXPathNameAppendFile(CHXPathName& path, const char* name, const char* extension) {
  path.appendFile(name, extension);
}

}  // namespace quelvix
