// Temporary files that must bear a given name, each in a folder of its own.

#pragma once

#include "support/files/path_name.h"

namespace quelvix {

// Makes the folder and answers the path in it of the name's last component. No file is made.
// There is no path when a step fails or that component names no file.
CHXPathName miCreateHXTempFile(HXText name);

// Removes the file and its folder.
void miDestroyTempFile(CHXPathName path);

}  // namespace quelvix
