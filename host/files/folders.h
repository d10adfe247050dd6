#pragma once

#include <filesystem>

#include "host/api/types.h"

namespace plenavo {

// Makes a folder that only the user may enter. Succeeds when the folder is there already.
HXError MakePrivateFolder(const std::filesystem::path& folder, bool withParents);

// The calls that examine, list, create and remove items.
void ProvideFolderCalls();

}  // namespace plenavo
