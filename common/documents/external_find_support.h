// Serves the text of files that are not PDF to the host's word finder.

#pragma once

#include "host/api/words.h"

namespace quelvix {

extern const HXFindSupport kExternalDocFindSupport;

void RegisterExternalDocFindSupport();

}  // namespace quelvix
