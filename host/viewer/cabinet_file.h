// A cabinet as a key file that people can read. Each cabinet inside it is a group named by the
// keys that lead to it, and each value is its type and its text:
//
//   [/Search/Options]
//   CacheSize=integer 100
//
// Bytes that a key file cannot hold are written as in a URL.

#pragma once

#include <filesystem>
#include <string>

#include "host/viewer/cabinet.h"

namespace plenavo {

// Leaves out what it cannot make sense of. A missing file holds an empty cabinet.
HXCabRec ReadCabinetFile(const std::filesystem::path& path);

std::string FormatCabinetFile(const HXCabRec& cabinet);

}  // namespace plenavo
