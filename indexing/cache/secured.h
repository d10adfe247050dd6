#pragma once

#include "support/files/path_name.h"

namespace quelvix {

// Whether the file is attached, at any depth, to a document that is certified or secured or that
// cannot be opened to tell. Its words are then as secret as that document's own.
bool LiesInSecuredDoc(const CHXPathName& path);

}  // namespace quelvix
