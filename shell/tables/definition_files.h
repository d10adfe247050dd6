#pragma once

#include <strings.h>

#include "common/registry/index_kinds.h"
#include "support/files/path_name.h"

namespace quelvix {

// Goes by the extension, in any case.
inline bool IsDefinitionFile(const CHXPathName& path) {
  return strcasecmp(path.getExtension().c_str(), kDefinitionExtension) == 0;
}

}  // namespace quelvix
