#include "host/files/special_folders.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string_view>

#include "host/core/errors.h"
#include "host/core/lasting.h"
#include "host/core/tables.h"
#include "host/core/text.h"
#include "host/files/descriptor.h"
#include "host/files/folders.h"
#include "host/files/path.h"
#include "host/files/private_folders.h"

namespace plenavo {
namespace {

namespace fs = std::filesystem;

constexpr char kHostFolderName[] = "plenavo";
constexpr std::string_view kTemporaryPrefix = "plenavo-";
// Longer than a process takes between making its temporary folder and locking it.
constexpr auto kSettlingTime = std::chrono::minutes(1);

struct Folders {
  std::map<std::string, fs::path> bases;  // By the variable that names them.
  fs::path temporary;
  Descriptor temporaryLock{-1};  // Held while the process lives: the folder is in use.
  uint64_t temporaryNamesGiven = 0;
  fs::path cache;
  fs::path cacheSubfolder;
  bool wantsPrivateCache = false;
  Descriptor cacheLock{-1};
};

Folders& TheFolders() { return Lasting<Folders>(); }

// Only absolute paths count.
fs::path FromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value == '/' ? value : "";
}

fs::path HomeFolder() {
  if (fs::path home = FromEnvironment("HOME"); !home.empty()) return home;
  const passwd* user = getpwuid(getuid());
  return user ? user->pw_dir : "/";
}

// The folder that the user names, or the usual one in the home folder, with the links on its way
// resolved once, so that the folders that are checked are those that are used. Ours lie in it.
const fs::path& UserBase(const char* variable, const char* fallbackInHome) {
  fs::path& resolved = TheFolders().bases[variable];
  if (!resolved.empty()) return resolved;
  const fs::path named = FromEnvironment(variable);
  const fs::path base = named.empty() ? HomeFolder() / fallbackInHome : named;
  std::error_code error;
  resolved = fs::weakly_canonical(base, error);
  if (error) resolved = base.lexically_normal();
  return resolved;
}

// A lock on the open folder itself, for as long as the descriptor is open. None when another holds
// it.
Descriptor Locked(Descriptor folder) {
  return folder && flock(folder.Get(), LOCK_EX | LOCK_NB) == 0 ? std::move(folder) : Descriptor();
}

Descriptor TakeLock(const fs::path& folder) {
  return Locked(Descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)));
}

// The temporary folders of this user's processes that were killed, whose locks nobody holds. One
// that was made a moment ago may not be locked yet.
void RemoveLeftTemporaryFolders(const fs::path& base) {
  std::error_code error;
  const auto settled = fs::file_time_type::clock::now() - kSettlingTime;
  for (const fs::directory_entry& entry : fs::directory_iterator(base, error)) {
    struct stat facts {};
    if (!entry.path().filename().native().starts_with(kTemporaryPrefix) ||
        lstat(entry.path().c_str(), &facts) != 0 || !S_ISDIR(facts.st_mode) ||
        facts.st_uid != getuid() || entry.last_write_time(error) > settled) {
      continue;
    }
    if (const Descriptor lock = TakeLock(entry.path())) fs::remove_all(entry.path(), error);
  }
}

bool IsWritable(int folder) {
  struct stat facts {};
  struct statvfs volume {};
  return fstat(folder, &facts) == 0 && (facts.st_mode & S_IWUSR) && (facts.st_mode & S_IXUSR) &&
         fstatvfs(folder, &volume) == 0 && !(volume.f_flag & ST_RDONLY);
}

// A cache that is not the user's alone, or holds a folder that is not, is passed over as one that
// another process holds, and so is one that cannot be written, since it could take no new index,
// nor lose what a killed process left. Once it has passed, only the user can change it, or any
// folder on its way.
Descriptor LockSharedCache(const fs::path& below) {
  Descriptor folder = OpenPrivateFolder(UserBase("XDG_CACHE_HOME", ".cache"), below, true);
  return folder && IsWritable(folder.Get()) && HoldsOnlyPrivateFolders(folder.Get())
             ? Locked(std::move(folder))
             : Descriptor();
}

const fs::path& CacheFolder() {
  Folders& folders = TheFolders();
  if (!folders.cache.empty()) return folders.cache;
  const fs::path below = fs::path(kHostFolderName) / folders.cacheSubfolder;
  if (!folders.wantsPrivateCache) folders.cacheLock = LockSharedCache(below);
  return folders.cache = folders.cacheLock ? UserBase("XDG_CACHE_HOME", ".cache") / below
                                           : TemporaryFolder() / "cache";
}

fs::path SpecialFolder(QVSpecialCategory category, QVSpecialFolder folder) {
  const bool isUsers = category == kCategoryUser;
  if (folder == kFolderRoot && isUsers) OpenConfigFolder(true);
  if (folder == kFolderRoot) return isUsers ? ConfigFolder() : ApplicationFolder();
  if (isUsers && folder == kFolderTemporary) return TemporaryFolder();
  if (isUsers && folder == kFolderCache) return CacheFolder();
  Raise(kErrorBadParameter, "no such special folder");
}

HXError MakeSpecialPath(QVSpecialCategory category, QVSpecialFolder folder, bool create,
                        const std::string& name, HXFileSys* fileSys, HXPathName* path) {
  *fileSys = DefaultFileSys();
  *path = nullptr;
  // The name's last component alone counts, and it must not lead out of the folder.
  const fs::path leaf = fs::path(name).filename();
  if (!leaf.empty() && !IsItemName(leaf.native())) return kErrorBadParameter;
  fs::path found;
  if (const auto error = Try([&] { found = SpecialFolder(category, folder); })) return error->code;
  if (const HXError error = create ? MakePrivateFolder(found, true) : 0) return error;
  *path = MakeLocalPath(found / leaf).release();
  return 0;
}

}  // namespace

fs::path ApplicationFolder() {
  std::error_code error;
  return fs::read_symlink("/proc/self/exe", error).parent_path().parent_path();
}

fs::path ConfigFolder() { return UserBase("XDG_CONFIG_HOME", ".config") / kHostFolderName; }

Descriptor OpenConfigFolder(bool create) {
  const fs::path base = UserBase("XDG_CONFIG_HOME", ".config");
  std::string exposure;
  Descriptor folder = OpenPrivateFolder(base, kHostFolderName, create, &exposure);
  if (folder) return folder;
  if (errno == ENOENT && !create) return Descriptor();
  if (!exposure.empty()) Raise(FileError(EPERM), "not used, since " + exposure);
  RaiseFileError(errno);
}

const fs::path& TemporaryFolder() {
  Folders& folders = TheFolders();
  if (!folders.temporary.empty()) return folders.temporary;
  fs::path base = FromEnvironment("TMPDIR");
  if (base.empty()) base = "/tmp";
  std::string name = base / (std::string(kTemporaryPrefix) + "XXXXXX");
  if (!mkdtemp(name.data())) {
    const int cause = errno;
    Raise(FileError(cause), "no temporary folder can be made in " + base.string() +
                                " (see $TMPDIR): " + std::strerror(cause));
  }
  folders.temporaryLock = TakeLock(name);
  RemoveLeftTemporaryFolders(base);
  return folders.temporary = name;
}

void UseCacheSubfolder(fs::path name) { TheFolders().cacheSubfolder = std::move(name); }

void UsePrivateCache() { TheFolders().wantsPrivateCache = true; }

bool IsCacheLasting() { return static_cast<bool>(TheFolders().cacheLock); }

void ReleaseSpecialFolders() {
  std::error_code error;
  if (!TheFolders().temporary.empty()) fs::remove_all(TheFolders().temporary, error);
  TheFolders() = {};
}

void ProvideSpecialFolderCalls() {
  Provide(host::MakeTemporaryPath, [](HXFileSys fileSys) {
    const std::string name = "file" + std::to_string(++TheFolders().temporaryNamesGiven) + ".tmp";
    return MakeLocalPath(TemporaryFolder() / name, fileSys).release();
  });
  Provide(host::MakeSpecialFolderPath, [](QVSpecialCategory category, QVSpecialFolder folder,
                                          HXBool create, HXFileSys* fileSys, HXPathName* path) {
    return MakeSpecialPath(category, folder, create, "", fileSys, path);
  });
  Provide(host::MakeSpecialFilePath, [](QVSpecialCategory category, QVSpecialFolder folder,
                                        const char* name, HXFileSys* fileSys, HXPathName* path) {
    return MakeSpecialPath(category, folder, false, name, fileSys, path);
  });
  Provide(host::MakeSpecialFilePathFromText, [](QVSpecialCategory category, QVSpecialFolder folder,
                                                HXText name, HXFileSys* fileSys, HXPathName* path) {
    return MakeSpecialPath(category, folder, false, Utf8Of(name), fileSys, path);
  });
  Provide(host::MakeUserDataFilePath,
          [](QVSpecialFolder folder, HXText name, HXFileSys* fileSys, HXPathName* path) {
            return MakeSpecialPath(kCategoryUser, folder, true, Utf8Of(name), fileSys, path);
          });
}

}  // namespace plenavo
