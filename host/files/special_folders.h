// Where the host keeps things. Each folder is made when it is first asked for.

#pragma once

#include <filesystem>

#include "host/files/descriptor.h"

namespace plenavo {

// The folder above the one that holds the program.
std::filesystem::path ApplicationFolder();

// $XDG_CONFIG_HOME/plenavo.
std::filesystem::path ConfigFolder();

// The configuration folder, open, after making it when missing and `create`; none when it is
// missing. Raises when it cannot be made, and when it is not the user's alone: it is a link, or
// another user owns it or may write it, or may move it or a folder above it aside.
Descriptor OpenConfigFolder(bool create);

// Private to the process, and locked while it lives. Making it removes the folders that killed
// processes of this user left beside it. Raises when it cannot be made.
const std::filesystem::path& TemporaryFolder();

// From now on the cache lies in this subfolder of $XDG_CACHE_HOME/plenavo, or, after
// UsePrivateCache, in the temporary folder. It lies there too when another process holds the lock,
// when the shared folder cannot be written, and when it is not the user's alone: another user owns
// or may write it or a folder in it, it is a link, or another user may move it or a folder above it
// aside.
void UseCacheSubfolder(std::filesystem::path name);
void UsePrivateCache();

// Whether what goes into the cache will still be there for the next process. False until the
// cache has been asked for.
bool IsCacheLasting();

// Removes the temporary folder and gives up the cache's lock.
void ReleaseSpecialFolders();

void ProvideSpecialFolderCalls();

}  // namespace plenavo
