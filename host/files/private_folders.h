// The folders of the cache and of the preferences. What lies in them is believed, so no other user
// may change what they hold, nor put other folders in their place.

#pragma once

#include <filesystem>
#include <string>

#include "host/files/descriptor.h"

namespace plenavo {

// The folder `below` the base, reached from the root one step at a time, no step through a link,
// and each step made private to the user when missing and `create`. The base is absolute, with the
// links on its way resolved. None, with errno set, when a step cannot be had or could be changed
// by another user. The folders above the base must be the user's or the superuser's, and writable
// by nobody else unless they are sticky: then only the owner of an item may move it. The base and
// the folders below must be the user's alone. Then `exposure`, when given, says why, and calls the
// folder below "it".
Descriptor OpenPrivateFolder(const std::filesystem::path& base, const std::filesystem::path& below,
                             bool create, std::string* exposure = nullptr);

// Whether each folder inside the open one, at any depth, is the user's alone. A link is not
// followed: what it leads to is no folder of this one.
bool HoldsOnlyPrivateFolders(int folder);

}  // namespace plenavo
