#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zephrel {

inline constexpr size_t kMaxFileNameLength = 2047;

// The process-wide prefix of temporary file names. It is used as given, so a folder ends in its
// separator; what exceeds kMaxFileNameLength is cut off.
void SetTemporaryPrefix(std::string_view prefix);
std::string TemporaryPrefix();

// The prefix, "T", the next number of the process-wide counter and ".tmp". Names that are taken
// already are passed over.
std::string NextTemporaryName(const std::string& prefix);

}  // namespace zephrel
