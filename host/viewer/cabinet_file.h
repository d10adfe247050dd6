// A cabinet as a key file that people can read. Each cabinet inside it is a group named by the
// keys that lead to it, and each value is its type and its text:
//
//   [/Search/Options]
//   CacheSize=integer 100
//
// Bytes that a key file cannot hold are written as in a URL.

#pragma once

#include <string>
#include <string_view>

#include "host/viewer/cabinet.h"

namespace plenavo {

// Leaves out the values that it cannot make sense of, and raises for a text that is no key file.
HXCabRec ParseCabinetFile(std::string_view text);

std::string FormatCabinetFile(const HXCabRec& cabinet);

}  // namespace plenavo
