// The machine's own file system.

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "host/core/dates.h"
#include "host/core/errors.h"
#include "host/files/descriptor.h"
#include "host/files/long_paths.h"
#include "host/files/path.h"

namespace plenavo {
namespace {

namespace fs = std::filesystem;

constexpr int64_t kNanosecondsPerMillisecond = 1'000'000;

class LocalFile : public HXFileRec {
 public:
  LocalFile(std::unique_ptr<Path> filePath, Descriptor file)
      : HXFileRec(std::move(filePath)), file_(std::move(file)) {}

  int64_t Size() const override {
    struct stat status {};
    if (fstat(file_.Get(), &status) != 0) RaiseFileError(errno);
    return status.st_size;
  }

  size_t ReadAt(int64_t offset, std::span<char> buffer) override {
    const ssize_t count =
        TEMP_FAILURE_RETRY(pread(file_.Get(), buffer.data(), buffer.size(), offset));
    if (count < 0) RaiseFileError(errno);
    return count;
  }

  size_t WriteAt(int64_t offset, std::span<const char> bytes) override {
    const ssize_t count =
        TEMP_FAILURE_RETRY(pwrite(file_.Get(), bytes.data(), bytes.size(), offset));
    return std::max<ssize_t>(count, 0);
  }

  void Resize(int64_t size) override {
    if (ftruncate(file_.Get(), size) != 0) RaiseFileError(errno);
  }

  // A file is saved by replacing it, so its folder counts too. A file that nobody may write is
  // meant to stay as it is, even though the superuser could.
  HXError CheckWritable() const override {
    std::error_code error;
    const fs::path target = fs::canonical(*path->Local(), error);
    struct stat status {};
    if (error) return FileError(error.value());
    if (stat(target.c_str(), &status) != 0 || access(target.c_str(), W_OK) != 0 ||
        access(target.parent_path().c_str(), W_OK) != 0) {
      return FileError(errno);
    }
    return status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH) ? 0 : FileError(EACCES);
  }

 private:
  Descriptor file_;
};

HXTimeRec RecordOf(const statx_timestamp& time) {
  HXTimeRec record = UtcRecord(time.tv_sec);
  record.millisecond = static_cast<int16_t>(time.tv_nsec / kNanosecondsPerMillisecond);
  return record;
}

// A new file is made anew, and a link at its name is not followed, so that nothing that another
// user planted there is written through. Opening a pipe must not wait for its other end.
int OpenFlags(uint16_t mode) {
  const int access = !(mode & kFileWrite) ? O_RDONLY : mode & kFileRead ? O_RDWR : O_WRONLY;
  return access | (mode & kFileCreate ? O_CREAT | O_EXCL | O_NOFOLLOW : 0) | O_CLOEXEC | O_NONBLOCK;
}

class LocalPath : public Path {
 public:
  LocalPath(fs::path path, HXFileSys fileSys) : path_(std::move(path)), fileSys_(fileSys) {}

  std::unique_ptr<Path> Clone() const override { return std::make_unique<LocalPath>(*this); }
  HXFileSys FileSys() const override { return fileSys_; }
  std::string Text() const override { return path_; }
  std::string Name() const override { return path_.filename(); }
  const fs::path* Local() const override { return &path_; }

  HXFileSysItemProps Properties() const override {
    HXFileSysItemProps properties{.size = sizeof properties, .kind = kItemOther};
    struct statx status {};
    if (!Examine(AT_SYMLINK_NOFOLLOW, status)) return properties;
    properties.present = true;
    properties.isHidden = Name().starts_with('.');
    properties.isLink = S_ISLNK(status.stx_mode);
    if (properties.isLink && !Examine(0, status)) return properties;
    if (S_ISREG(status.stx_mode)) properties.kind = kItemFile;
    if (S_ISDIR(status.stx_mode)) properties.kind = kItemFolder;
    properties.creationDateKnown = (status.stx_mask & STATX_BTIME) && status.stx_btime.tv_sec > 0;
    if (properties.creationDateKnown) properties.creationDate = RecordOf(status.stx_btime);
    properties.modificationDateKnown = true;
    properties.modificationDate = RecordOf(status.stx_mtime);
    properties.fileSize = static_cast<uint32_t>(status.stx_size);
    properties.fileSizeHigh = static_cast<uint32_t>(status.stx_size >> 32);
    return properties;
  }

  std::unique_ptr<HXFileRec> Open(uint16_t mode) const override {
    // What had the name goes, but not what a link there leads to.
    if ((mode & kFileCreate) && unlink(path_.c_str()) != 0 && errno != ENOENT) {
      RaiseFileError(errno);
    }
    Descriptor file(open(path_.c_str(), OpenFlags(mode), S_IRUSR | S_IWUSR));
    struct stat status {};
    if (!file || fstat(file.Get(), &status) != 0) RaiseFileError(errno);
    if (S_ISDIR(status.st_mode)) RaiseFileError(EISDIR);
    if (!S_ISREG(status.st_mode)) Raise(FileError(EINVAL), "not a regular file");
    return std::make_unique<LocalFile>(Clone(), std::move(file));
  }

 private:
  bool Examine(int flags, struct statx& status) const {
    return ExamineItem(path_, flags, status) == 0;
  }

  fs::path path_;
  HXFileSys fileSys_;
};

bool IsPlainlyNormal(std::string_view path) {
  const auto lacks = [path](const char* part) { return path.find(part) == path.npos; };
  return path.starts_with('/') && lacks("//") && lacks("/./") && lacks("/../") &&
         !path.ends_with('/') && !path.ends_with('.');
}

// Where a symbolic link leads. One that cannot be followed, such as one in a ring, stays itself.
fs::path Resolved(const fs::path& link) {
  std::error_code error;
  fs::path target = fs::weakly_canonical(link, error);
  return error ? link : target;
}

// Absolute, and without "." or "..". After a symbolic link, ".." leads where the system says.
fs::path Normalized(const fs::path& path) {
  // A listing makes thousands of paths, and none of them needs taking apart.
  if (IsPlainlyNormal(path.native())) return path;
  std::error_code error;
  fs::path normal;
  for (const fs::path& component : path.is_absolute() ? path : fs::current_path(error) / path) {
    if (component == "..") {
      if (fs::is_symlink(normal, error)) normal = Resolved(normal);
      normal = normal.parent_path();
    } else if (!component.empty() && component != ".") {
      normal /= component;
    }
  }
  return normal;
}

}  // namespace

std::unique_ptr<Path> MakeLocalPath(const fs::path& path, HXFileSys fileSys) {
  return std::make_unique<LocalPath>(Normalized(path), fileSys ? fileSys : DefaultFileSys());
}

}  // namespace plenavo
