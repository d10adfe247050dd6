#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/api/paths.h"
#include "support/files/path_name.h"

namespace quelvix {

// A callback answers kGoOn to go on; any other answer ends the walk.
inline constexpr int16_t kGoOn = 0;
using FolderItemProc = int16_t (*)(HXFileSys fileSys, HXPathName item,
                                   const HXFileSysItemProps* properties, void* data);

// Walks a folder depth first: a sub-folder comes just before its contents. The folder's path is
// borrowed for the whole walk, and an item's path lasts until the walk moves on.
class FolderWalker {
 public:
  FolderWalker(const FolderWalker&) = delete;
  FolderWalker& operator=(const FolderWalker&) = delete;
  ~FolderWalker();

  // Both answer whether there is an item.
  bool First(HXFileSys fileSys, HXPathName folder);
  bool Next();
  void Reset();

  // The current item, and the folder that holds it.
  HXPathName GetItem(HXFileSys* fileSys = nullptr) const;
  HXPathName GetFolder(HXFileSys* fileSys = nullptr) const;
  const HXFileSysItemProps& GetProps() const;
  bool IsFile() const;
  bool IsFolder() const;

  // Calls back for each item, and answers what the callback answered last.
  int16_t EnumFolderItems(HXFileSys fileSys, HXPathName folder, FolderItemProc callback, void* data,
                          bool recurse);

 protected:
  enum class Manner : bool { kStrict, kLenient };
  explicit FolderWalker(Manner manner);

 private:
  class Listing;

  bool Enter(HXPathName folder);
  bool Advance();

  const Manner manner_;
  HXFileSys fileSys_ = nullptr;
  std::vector<std::unique_ptr<Listing>> listings_;  // The innermost is last.
};

// Reports every item, and lets host errors travel.
class CHXFolder : public FolderWalker {
 public:
  CHXFolder() : FolderWalker(Manner::kStrict) {}
};

// Reports only files and folders that exist. A host error ends the folder in which it happens.
class MyCHXFolder : public FolderWalker {
 public:
  MyCHXFolder() : FolderWalker(Manner::kLenient) {}
};

}  // namespace quelvix
