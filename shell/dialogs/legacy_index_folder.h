#pragma once

#include "support/files/path_name.h"

namespace quelvix {

// Removes the folder of an index of the older format: its known subfolders with their files, and
// then the folder itself. Answers whether the folder was there and is gone.
bool DestroyIndexFolder(const CHXPathName& folder);

// Removes a folder with the files in it. What is no folder counts as removed.
bool DestroyIndexFolderInner(const CHXPathName& folder);

}  // namespace quelvix
