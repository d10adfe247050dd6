// What the whole plug-in shares, and its ways of calling up to the shell, which sets them all.

#pragma once

#include <memory>

#include "support/files/path_name.h"

namespace quelvix {

// The lazy stage of initialisation has run.
inline bool gSearchInitDone = false;
// Indexes can be built and searched.
inline bool gZephrelExists = false;
inline bool gCacheDirExists = false;
// The folder of cached and extracted indexes. Null when the host offers none.
inline std::unique_ptr<CHXPathName> gpCacheDir;

// Runs the lazy stage, and sets gSearchInitDone.
inline void (*gpLazyInitialization)() = nullptr;
// Called after the user's list of indexes has been rewritten.
inline void (*gpIndexListChanged)() = nullptr;

inline void EnsureInitialized() {
  if (!gSearchInitDone && gpLazyInitialization) gpLazyInitialization();
}

}  // namespace quelvix
