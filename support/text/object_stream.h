#pragma once

#include <string>

#include "host/api/types.h"

namespace quelvix {

// The whole decoded content of a stream object.
std::string ReadObjectStream(ZamObj stream);

}  // namespace quelvix
