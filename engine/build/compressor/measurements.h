#pragma once

#include <string_view>

// Aids for working on the coders. The engine itself calls none of them.

namespace zephrel {

// Prints a line break and the key to standard output.
void PrintPString(std::string_view key);

// Appends a line with the values to "wcomp.log" in the current folder. The first call of a process
// starts the file afresh.
void logmeasurements(int a, int b, int c, int d, int e, int f, int g);

}  // namespace zephrel
