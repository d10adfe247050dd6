#include "host/files/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>

#include "host/core/errors.h"
#include "host/files/descriptor.h"

namespace plenavo {
namespace {

namespace fs = std::filesystem;

// Asked of a file by its name in the folder of the one replaced.
using NameCheck = std::function<void(const fs::path& name)>;

void Check(int result) {
  if (result != 0) RaiseFileError(errno);
}

// The new contents, in an open folder. Where the file system allows, they have no name until they
// are complete, so that not even a killed process leaves half a file behind.
class Draft {
 public:
  explicit Draft(int folder)
      : folder_(folder),
        name_(".plenavo-" + std::to_string(getpid()) + ".new"),
        file_(openat(folder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, kMode)) {
    // Only one draft at a time has this process's name, so what has it already was left behind by a
    // killed process that had the same number.
    unlinkat(folder_, name_.c_str(), 0);
    if (file_) return;
    file_ =
        Descriptor(openat(folder_, name_.c_str(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, kMode));
    if (!file_) RaiseFileError(errno);
    isNamed_ = true;
  }
  ~Draft() {
    if (isNamed_) unlinkat(folder_, name_.c_str(), 0);
  }

  int File() const { return file_.Get(); }

  // Whatever has the name `target` in the folder is replaced, never written through.
  void Become(const fs::path& target, const NameCheck& check) {
    Check(fsync(File()));
    if (!isNamed_) {
      const std::string self = "/proc/self/fd/" + std::to_string(File());
      Check(linkat(AT_FDCWD, self.c_str(), folder_, name_.c_str(), AT_SYMLINK_FOLLOW));
      isNamed_ = true;
    }
    if (check) check(target);
    if (!check || !Exchange(target)) {
      Check(renameat(folder_, name_.c_str(), folder_, target.c_str()));
      isNamed_ = false;
      return;
    }
    // The draft's name now holds the file that was replaced, which goes with it unless it changed.
    if (const std::optional<HostError> error = Try([&] { check(name_); })) {
      // Where putting it back fails, the other program's version stays beside the file, under the
      // draft's name.
      if (!Exchange(target)) isNamed_ = false;
      Raise(error->code, error->what());
    }
  }

 private:
  static constexpr mode_t kMode = S_IRUSR | S_IWUSR;

  // Swaps the draft and the target at once, so that nothing can come between a last look at the
  // old file and its replacement. False where the file system cannot, or the target is gone.
  bool Exchange(const fs::path& target) const {
    return renameat2(folder_, name_.c_str(), folder_, target.c_str(), RENAME_EXCHANGE) == 0;
  }

  int folder_;
  fs::path name_;
  Descriptor file_;
  bool isNamed_ = false;
};

void InheritAccess(int file, const fs::path& old) {
  struct stat status {};
  if (stat(old.c_str(), &status) != 0) return;
  // Only the superuser can give a file away, but the group alone may still be ours to keep.
  if (fchown(file, status.st_uid, status.st_gid) != 0) {
    std::ignore = fchown(file, static_cast<uid_t>(-1), status.st_gid);
  }
  Check(fchmod(file, status.st_mode & ALLPERMS));
}

}  // namespace

void ReplaceFile(const fs::path& path, const std::function<void(int file)>& write,
                 const OldFileCheck& check) {
  std::error_code error;
  const fs::path target = fs::weakly_canonical(path, error);
  if (error) RaiseFileError(error.value());
  const fs::path place = target.parent_path();
  const Descriptor folder(open(place.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder) RaiseFileError(errno);
  Draft draft(folder.Get());
  write(draft.File());
  InheritAccess(draft.File(), target);
  NameCheck checkByName;
  if (check) checkByName = [&](const fs::path& name) { check(place / name); };
  draft.Become(target.filename(), checkByName);
}

void ReplacePrivateFile(int folder, const fs::path& name,
                        const std::function<void(int file)>& write) {
  Draft draft(folder);
  write(draft.File());
  draft.Become(name, {});
}

void WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = TEMP_FAILURE_RETRY(::write(file, bytes.data(), bytes.size()));
    if (count < 0) RaiseFileError(errno);
    bytes.remove_prefix(count);
  }
}

}  // namespace plenavo
