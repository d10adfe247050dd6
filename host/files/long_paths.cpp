#include "host/files/long_paths.h"

#include <fcntl.h>
#include <limits.h>

#include <cerrno>

namespace plenavo {

namespace fs = std::filesystem;

namespace {

constexpr unsigned kExaminedFields = STATX_BASIC_STATS | STATX_BTIME;

}  // namespace

Descriptor OpenFolder(const fs::path& folder, int flags) {
  if (folder.native().size() < PATH_MAX) return Descriptor(open(folder.c_str(), flags | O_CLOEXEC));
  // The folders on the way are only passed through, as they are when the path is short.
  Descriptor passed(open(folder.root_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  fs::path stretch;
  for (const fs::path& part : folder.relative_path()) {
    if (!passed) break;
    if (!stretch.empty() && (stretch / part).native().size() >= PATH_MAX) {
      passed = Descriptor(openat(passed.Get(), stretch.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
      stretch.clear();
    }
    stretch /= part;
  }
  return passed ? Descriptor(openat(passed.Get(), stretch.c_str(), flags | O_CLOEXEC))
                : Descriptor();
}

int ExamineItem(const fs::path& item, int flags, struct statx& status) {
  if (statx(AT_FDCWD, item.c_str(), flags, kExaminedFields, &status) == 0) return 0;
  if (errno != ENAMETOOLONG || !item.is_absolute()) return errno;
  const Descriptor folder = OpenFolder(item.parent_path(), O_PATH | O_DIRECTORY);
  if (!folder) return errno;
  return statx(folder.Get(), item.filename().c_str(), flags, kExaminedFields, &status) == 0 ? 0
                                                                                            : errno;
}

}  // namespace plenavo
