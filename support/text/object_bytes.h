#pragma once

#include <string>

#include "host/api/types.h"

namespace quelvix {

// The bytes of a string or a name, or the decoded content of a stream. None for any other object.
std::string BytesOfObject(ZamObj object);

}  // namespace quelvix
