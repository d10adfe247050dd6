// Where the files of an index lie, and paths in the form that the engine takes.

#pragma once

#include <optional>
#include <string>

#include "support/files/path_name.h"
#include "support/text/text.h"

namespace quelvix {

// For "a/b.pdx", the folder "a/b" and the main file "a/b/index.idx".
CHXPathName GetIndexFolderPath(const CHXPathName& definition);
CHXPathName GetZephrelIndexPath(const CHXPathName& definition);
// The main file in an index's folder.
CHXPathName MainIndexPath(const CHXPathName& folder);

// The bytes of a path, or of the file in that folder when a name or an extension is given.
std::optional<std::string> GetFullPath(const CHXPathName& path, const char* name = nullptr,
                                       const char* extension = nullptr);
// The same for a folder, with a final slash.
std::optional<std::string> GetMDFolderPath(const CHXPathName& folder);

// Tells the engine to keep its temporary files in the host's temporary folder.
void SetZephrelTempFolder();

// Whether both name the same place, letter for letter, or both name none.
bool ComparePaths(const CHXPathName& a, const CHXPathName& b);
bool ComparePaths(const CHXText& a, const CHXText& b);

}  // namespace quelvix
