#include "shell/dialogs/legacy_index_folder.h"

#include <vector>

namespace quelvix {
namespace {

constexpr const char* kSubfolders[] = {"assists", "morgue",   "parts", "pdd", "style",
                                       "temp",    "topicidx", "trans", "work"};

std::vector<CHXPathName> ItemsOf(const CHXPathName& folder) {
  std::vector<CHXPathName> items;
  const HXFileSys fileSys = folder.fileSys();
  HXFileSysItemProps properties{.size = sizeof properties};
  HXPathName item = nullptr;
  const HXFolderListing listing = host::OpenListing(fileSys, folder.get(), &properties, &item);
  if (!listing) return items;
  do {
    items.push_back(CHXPathName::Adopt(item, fileSys));
  } while (host::NextListedItem(fileSys, listing, &properties, &item));
  host::CloseListing(fileSys, listing);
  return items;
}

bool RemoveFolder(const CHXPathName& folder) {
  return host::RemoveFolder(folder.fileSys(), folder.get()) == 0;
}

}  // namespace

bool DestroyIndexFolder(const CHXPathName& folder) {
  if (!folder.isExistingFolder()) return false;
  bool removed = true;
  for (const char* const name : kSubfolders) {
    CHXPathName subfolder = folder;
    subfolder.appendFolder(name);
    removed &= DestroyIndexFolderInner(subfolder);
  }
  return RemoveFolder(folder) && removed;
}

bool DestroyIndexFolderInner(const CHXPathName& folder) {
  HXFileSysItemProps properties{.size = sizeof properties};
  const bool isFolder =
      folder.getProps(&properties) && properties.present && properties.kind == kItemFolder;
  // The files behind a link belong to somebody else.
  if (!isFolder || properties.isLink) return true;
  bool removed = true;
  for (const CHXPathName& item : ItemsOf(folder)) {
    removed &= host::RemoveFile(item.fileSys(), item.get()) == 0;
  }
  return RemoveFolder(folder) && removed;
}

}  // namespace quelvix
