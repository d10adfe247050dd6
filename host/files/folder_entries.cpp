#include "host/files/folder_entries.h"

#include <unistd.h>

#include <cerrno>
#include <memory>
#include <string_view>

namespace plenavo {

int VisitEntries(int folder, const std::function<bool(const dirent& entry)>& visit) {
  // A listing takes its descriptor over, and closes it.
  const int copy = dup(folder);
  const std::unique_ptr<DIR, int (*)(DIR*)> listing(copy < 0 ? nullptr : fdopendir(copy), closedir);
  if (!listing) {
    const int cause = errno;
    if (copy >= 0) close(copy);
    return cause;
  }
  // The copy shares its place in the folder with the original.
  rewinddir(listing.get());
  errno = 0;
  for (const dirent* entry; (entry = readdir(listing.get())); errno = 0) {
    if (const std::string_view name = entry->d_name; name == "." || name == "..") continue;
    if (!visit(*entry)) return 0;
  }
  return errno;
}

}  // namespace plenavo
