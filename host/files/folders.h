#pragma once

#include <filesystem>

#include "host/api/types.h"

namespace plenavo {

// Makes a folder that only the user may enter. Succeeds when the folder is there already, and fails
// when a link or any other item has its name.
HXError MakePrivateFolder(const std::filesystem::path& folder, bool withParents);

// While it lives, a listing of the file's folder shows that file alone. A walk that is meant for
// one file then does not cost a walk through all that lies around it.
class ListingFocus {
 public:
  explicit ListingFocus(std::filesystem::path file);
  ~ListingFocus();
  ListingFocus(const ListingFocus&) = delete;
  ListingFocus& operator=(const ListingFocus&) = delete;
};

// The calls that examine, list, create and remove items.
void ProvideFolderCalls();

}  // namespace plenavo
