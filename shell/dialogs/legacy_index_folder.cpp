/*
 * Deletes an old-format index folder from the inside out: first the files in each known subfolder,
 * then that subfolder, and last the index folder. A failure doesn't stop the work; it is
 * remembered in a flag, and the rest is still tried.
 */
#include "shell/dialogs/legacy_index_folder.h"

#include <vector>

#include "support/files/folder.h"

namespace quelvix {
namespace {

constexpr const char* kSubfolders[] = {"assists", "morgue",   "parts", "pdd", "style",
                                       "temp",    "topicidx", "trans", "work"};

int16_t CollectItem(HXFileSys fileSys, HXPathName item, const HXFileSysItemProps* /*properties*/,
                    void* items) {
  static_cast<std::vector<CHXPathName>*>(items)->emplace_back(item, fileSys);
  return kGoOn;
}

// Listed in full before any is removed, so that removing does not disturb the listing.
std::vector<CHXPathName> ItemsOf(const CHXPathName& folder) {
  std::vector<CHXPathName> items;
  CHXFolder().EnumFolderItems(folder.fileSys(), folder.get(), CollectItem, &items, false);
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
    // A missing subfolder answers true, so an index without "temp" can still count as fully
    // removed.
    removed &= DestroyIndexFolderInner(subfolder);
  }
  // RemoveFolder stands first so that it is tried even when removed is already false; the other
  // order would skip it.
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
