#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/zephrel.h"

namespace zephrel {

// The longest prefix that the caller's buffer for it takes, with the NUL after it.
inline constexpr size_t kMaxTemporaryPrefixLength = kIxTemporaryLocationBufferSize - 1;

// The process-wide prefix of temporary file names. It is used as given, so a folder ends in its
// separator; what exceeds kMaxTemporaryPrefixLength is cut off.
void SetTemporaryPrefix(std::string_view prefix);
std::string TemporaryPrefix();

// The prefix, "T", the next number of the process-wide counter and ".tmp". Names that are taken
// already are passed over.
std::string NextTemporaryName(const std::string& prefix);

}  // namespace zephrel
