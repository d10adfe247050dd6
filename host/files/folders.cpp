#include "host/files/folders.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "host/core/errors.h"
#include "host/core/lasting.h"
#include "host/core/problems.h"
#include "host/core/tables.h"
#include "host/files/folder_entries.h"
#include "host/files/long_paths.h"
#include "host/files/path.h"

struct HXFolderListingRec {
  std::filesystem::path folder;
  HXFileSys fileSys;
  std::vector<std::string> namesLeft;  // The next one last.
};

namespace plenavo {
namespace {

namespace fs = std::filesystem;

// An item that is listed but cannot be looked at may be a PDF, or a folder full of them. One that
// has gone since the listing was made is no loss.
void ReportUnexamined(const fs::path& item) {
  struct statx status {};
  const int cause = ExamineItem(item, AT_SYMLINK_NOFOLLOW, status);
  if (cause != 0 && cause != ENOENT && cause != ENOTDIR) {
    ReportProblem(item.string(), std::strerror(cause));
  }
}

HXBool NextListedItem(HXFileSys /*fileSys*/, HXFolderListing listing,
                      HXFileSysItemProps* properties, HXPathName* item) {
  if (listing->namesLeft.empty()) return false;
  auto path = MakeLocalPath(listing->folder / listing->namesLeft.back(), listing->fileSys);
  listing->namesLeft.pop_back();
  if (properties) {
    *properties = path->Properties();
    if (!properties->present) ReportUnexamined(*path->Local());
    // A walk does not enter a folder through a link, so that it cannot go round in a ring.
    if (properties->isLink && properties->kind == kItemFolder) properties->kind = kItemOther;
  }
  if (item) *item = path.release();
  return true;
}

struct Focus {
  fs::path file;
};

std::vector<std::string> NamesIn(const fs::path& folder) {
  if (const fs::path& file = Lasting<Focus>().file; file.parent_path() == folder) {
    return {file.filename()};
  }
  std::vector<std::string> names;
  const Descriptor opened = OpenFolder(folder, O_RDONLY | O_DIRECTORY);
  const int cause = opened ? VisitEntries(opened.Get(),
                                          [&](const dirent& entry) {
                                            names.emplace_back(entry.d_name);
                                            return true;
                                          })
                           : errno;
  // The caller cannot tell an unreadable folder from an empty one, but the user must.
  if (cause != 0 && cause != ENOENT) ReportProblem(folder.string(), std::strerror(cause));
  return names;
}

HXFolderListing OpenListing(HXFileSys fileSys, HXPathName folder, HXFileSysItemProps* properties,
                            HXPathName* item) {
  if (!folder->Local()) return nullptr;
  auto listing = std::make_unique<HXFolderListingRec>(
      HXFolderListingRec{*folder->Local(), folder->FileSys(), NamesIn(*folder->Local())});
  std::ranges::sort(listing->namesLeft, std::greater());
  return NextListedItem(fileSys, listing.get(), properties, item) ? listing.release() : nullptr;
}

// Of the volume on which the item is or would be.
uint32_t FreeSpace(HXFileSys /*fileSys*/, HXPathName path) {
  if (!path->Local()) return kPlentyOfSpace;
  struct statvfs volume {};
  for (fs::path item = *path->Local(); statvfs(item.c_str(), &volume) != 0;) {
    if (!item.has_relative_path()) return kPlentyOfSpace;
    item = item.parent_path();
  }
  return static_cast<uint32_t>(
      std::min<uint64_t>(volume.f_bavail * volume.f_frsize, kPlentyOfSpace));
}

HXError Remove(int (*systemCall)(const char*), const Path& path) {
  if (!path.Local()) return FileError(EROFS);
  return systemCall(path.Local()->c_str()) == 0 ? 0 : FileError(errno);
}

}  // namespace

HXError MakePrivateFolder(const fs::path& folder, bool withParents) {
  if (mkdir(folder.c_str(), S_IRWXU) == 0) return 0;
  const int cause = errno;
  // A link there is not taken for a folder, for it could lead to one that another user controls.
  struct stat facts {};
  if (cause == EEXIST) {
    return lstat(folder.c_str(), &facts) == 0 && S_ISDIR(facts.st_mode) ? 0 : FileError(cause);
  }
  if (cause != ENOENT || !withParents || !folder.has_relative_path()) return FileError(cause);
  const HXError parentError = MakePrivateFolder(folder.parent_path(), true);
  return parentError ? parentError : MakePrivateFolder(folder, false);
}

ListingFocus::ListingFocus(fs::path file) { Lasting<Focus>().file = std::move(file); }

ListingFocus::~ListingFocus() { Lasting<Focus>().file.clear(); }

void ProvideFolderCalls() {
  Provide(host::ItemProperties, [](HXFileSys, HXPathName path, HXFileSysItemProps* properties) {
    *properties = path->Properties();
    return HXError{0};
  });
  Provide(host::FreeSpace, FreeSpace);
  Provide(host::SetTypeAndCreator, [](HXFileSys, HXPathName, uint32_t, uint32_t) {});
  Provide(host::GetTypeAndCreator,
          [](HXFileSys, HXPathName, uint32_t* type, uint32_t* creator) { *type = *creator = 0; });
  Provide(host::CreateFolder, [](HXFileSys, HXPathName path, HXBool withParents) {
    return path->Local() ? MakePrivateFolder(*path->Local(), withParents) : FileError(EROFS);
  });
  Provide(host::RemoveFolder, [](HXFileSys, HXPathName path) { return Remove(rmdir, *path); });
  Provide(host::RemoveFile, [](HXFileSys, HXPathName path) { return Remove(unlink, *path); });
  Provide(host::MoveFile, [](HXFileSys, HXPathName from, HXPathName to) {
    if (!from->Local() || !to->Local()) return FileError(EROFS);
    return std::rename(from->Local()->c_str(), to->Local()->c_str()) == 0 ? 0 : FileError(errno);
  });
  Provide(host::OpenListing, OpenListing);
  Provide(host::NextListedItem, NextListedItem);
  Provide(host::CloseListing, [](HXFileSys, HXFolderListing listing) { delete listing; });
}

}  // namespace plenavo
