// A path knows its file system and how to reach its item, so the calls on paths serve every file
// system alike.

#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "host/api/paths.h"
#include "host/files/file.h"

struct HXPathNameRec {
  virtual ~HXPathNameRec() = default;

  virtual std::unique_ptr<HXPathNameRec> Clone() const = 0;
  virtual HXFileSys FileSys() const = 0;

  // The whole path. Two paths of one file system name the same item when their texts are equal.
  virtual std::string Text() const = 0;
  // The path as it is shown to people.
  virtual std::string DisplayText() const { return Text(); }
  // The last component.
  virtual std::string Name() const = 0;

  virtual HXFileSysItemProps Properties() const = 0;
  // Raises when the item cannot be opened in that mode.
  virtual std::unique_ptr<HXFileRec> Open(uint16_t mode) const = 0;

  // Null unless the item lies in the machine's own file system. Only such items can be listed,
  // created or removed.
  virtual const std::filesystem::path* Local() const { return nullptr; }
};

namespace plenavo {

using Path = HXPathNameRec;

HXFileSys DefaultFileSys();

// A relative path starts from the working folder.
std::unique_ptr<Path> MakeLocalPath(const std::filesystem::path& path, HXFileSys fileSys = nullptr);

// One component of a path, which cannot lead out of its folder.
bool IsItemName(std::string_view name);

// Makes a file system known to FileSysNamed.
void RegisterFileSys(HXFileSys fileSys);

// The arePathsEqual procedure of every file system.
HXBool ArePathsEqual(int32_t flags, HXPathName a, HXPathName b);

void ProvidePathCalls();

}  // namespace plenavo
