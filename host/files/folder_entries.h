// The entries of a folder that is open, read by its descriptor, so that no name on the way to it
// can change what is read.

#pragma once

#include <dirent.h>

#include <functional>

namespace plenavo {

// Calls `visit` with each entry of the open folder but "." and "..", in the order listed, until it
// answers false. Answers 0, or the cause as errno gives it. The folder stays open.
int VisitEntries(int folder, const std::function<bool(const dirent& entry)>& visit);

}  // namespace plenavo
