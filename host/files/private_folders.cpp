#include "host/files/private_folders.h"

#include <endian.h>
#include <fcntl.h>
#include <linux/posix_acl.h>
#include <linux/posix_acl_xattr.h>
#include <linux/xattr.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#include "host/files/folder_entries.h"

namespace plenavo {
namespace {

namespace fs = std::filesystem;

// Room for the entries of the longest access list that a folder is likely to carry.
constexpr size_t kAccessListRoom =
    sizeof(posix_acl_xattr_header) + 64 * sizeof(posix_acl_xattr_entry);

ssize_t ReadAttribute(int item, const char* name, void* value, size_t size) {
  const ssize_t length = fgetxattr(item, name, value, size);
  if (length >= 0 || errno != EBADF) return length;
  // A descriptor that only marks a place, as those of the folders above are, reads no attribute.
  const std::string byNumber = "/proc/self/fd/" + std::to_string(item);
  return getxattr(byNumber.c_str(), name, value, size);
}

// Who besides the owner may write an item.
enum class Writers { kNobodyElse, kListed, kGroup, kAnyone };

// Where an item has an access list, the group's bits of its mode are the most that the list grants
// anyone besides the owner, and the list says who. Without one, or when it cannot be read, the
// group's bits say it all.
Writers ListedWriters(int item, const struct stat& facts) {
  std::array<char, kAccessListRoom> list{};
  const ssize_t length = ReadAttribute(item, XATTR_NAME_POSIX_ACL_ACCESS, list.data(), list.size());
  posix_acl_xattr_header header{};
  if (length < static_cast<ssize_t>(sizeof header)) return Writers::kGroup;
  std::memcpy(&header, list.data(), sizeof header);
  if (le32toh(header.a_version) != POSIX_ACL_XATTR_VERSION) return Writers::kGroup;
  bool mayGroup = false;
  bool mayListed = false;
  for (size_t at = sizeof header; at + sizeof(posix_acl_xattr_entry) <= static_cast<size_t>(length);
       at += sizeof(posix_acl_xattr_entry)) {
    posix_acl_xattr_entry entry{};
    std::memcpy(&entry, list.data() + at, sizeof entry);
    if (!(le16toh(entry.e_perm) & ACL_WRITE)) continue;
    const uint16_t tag = le16toh(entry.e_tag);
    mayGroup |= tag == ACL_GROUP_OBJ;
    mayListed |= tag == ACL_GROUP || (tag == ACL_USER && le32toh(entry.e_id) != facts.st_uid);
  }
  return mayGroup ? Writers::kGroup : mayListed ? Writers::kListed : Writers::kNobodyElse;
}

Writers WritersBesidesTheOwner(int item, const struct stat& facts) {
  if (facts.st_mode & S_IWOTH) return Writers::kAnyone;
  return facts.st_mode & S_IWGRP ? ListedWriters(item, facts) : Writers::kNobodyElse;
}

// What lets somebody but the user change what the open folder holds, in words that name it `name`.
// Nothing when only the user can. Above the base, the superuser may own a folder too, and others
// may write a sticky one.
std::optional<std::string> ExposureOf(int folder, bool isAbove, const std::string& name) {
  struct stat facts {};
  if (fstat(folder, &facts) != 0 ||
      (facts.st_uid != geteuid() && !(isAbove && facts.st_uid == 0))) {
    return name + " is another user's";
  }
  if (isAbove && (facts.st_mode & S_ISVTX)) return std::nullopt;
  switch (WritersBesidesTheOwner(folder, facts)) {
    case Writers::kAnyone: return "anyone may write " + name;
    case Writers::kGroup: return "group members may write " + name;
    case Writers::kListed: return "an access list lets others write " + name;
    case Writers::kNobodyElse: return std::nullopt;
  }
  return std::nullopt;
}

bool IsLink(int folder, const fs::path& name) {
  struct stat facts {};
  return fstatat(folder, name.c_str(), &facts, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(facts.st_mode);
}

// The names that lead from the root, or from the folder that a relative path starts in.
std::vector<fs::path> StepsOf(const fs::path& path) {
  std::vector<fs::path> steps;
  for (const fs::path& step : path.relative_path()) {
    if (!step.empty()) steps.push_back(step);  // After a last slash.
  }
  return steps;
}

Descriptor OpenStep(int folder, const fs::path& step, bool create, bool isAbove) {
  // The folders above are only passed through, and the user may not read all of them.
  const int flags = (isAbove ? O_PATH : O_RDONLY) | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
  Descriptor next(openat(folder, step.c_str(), flags));
  if (next || errno != ENOENT || !create) return next;
  if (mkdirat(folder, step.c_str(), S_IRWXU) != 0 && errno != EEXIST) return next;
  return Descriptor(openat(folder, step.c_str(), flags));
}

bool IsFolder(int folder, const dirent& entry) {
  struct stat facts {};
  return entry.d_type == DT_DIR ||
         (entry.d_type == DT_UNKNOWN &&
          fstatat(folder, entry.d_name, &facts, AT_SYMLINK_NOFOLLOW) == 0 &&
          S_ISDIR(facts.st_mode));
}

}  // namespace

Descriptor OpenPrivateFolder(const fs::path& base, const fs::path& below, bool create,
                             std::string* exposure) {
  std::vector<fs::path> steps = StepsOf(base);
  const size_t baseDepth = steps.size();
  for (const fs::path& step : StepsOf(below)) steps.push_back(step);

  fs::path reached = base.root_path();
  const auto refuse = [&](std::string why) {
    if (exposure) *exposure = std::move(why);
    errno = EPERM;
    return Descriptor();
  };
  const auto nameOf = [&](size_t depth) {
    return depth == steps.size() && depth > baseDepth ? "it" : reached.string();
  };
  Descriptor folder(open(reached.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  for (size_t depth = 0; folder; ++depth) {
    if (auto why = ExposureOf(folder.Get(), depth < baseDepth, nameOf(depth))) {
      return refuse(std::move(*why));
    }
    if (depth == steps.size()) return folder;
    const fs::path& step = steps[depth];
    Descriptor next = OpenStep(folder.Get(), step, create, depth + 1 < baseDepth);
    const int cause = errno;
    reached /= step;
    if (!next && IsLink(folder.Get(), step)) return refuse(nameOf(depth + 1) + " is a link");
    errno = cause;
    folder = std::move(next);
  }
  return folder;
}

bool HoldsOnlyPrivateFolders(int folder) {
  bool holdsOnly = true;
  const int cause = VisitEntries(folder, [&](const dirent& entry) {
    if (!IsFolder(folder, entry)) return true;
    const Descriptor inner(
        openat(folder, entry.d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    holdsOnly = inner && !ExposureOf(inner.Get(), false, entry.d_name) &&
                HoldsOnlyPrivateFolders(inner.Get());
    return holdsOnly;
  });
  return holdsOnly && cause == 0;
}

}  // namespace plenavo
