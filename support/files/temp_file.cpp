#include "support/files/temp_file.h"

#include <string_view>

namespace quelvix {
namespace {

constexpr char kFolderSuffix[] = ".dir";

std::u16string_view LastComponent(std::u16string_view path) {
  return path.substr(path.rfind(u'/') + 1);
}

CHXPathName MakeFreshFolder() {
  CHXPathName fresh(nullptr, host::UnicodeFileSys());
  if (!fresh.makeTemp()) return {};
  fresh.rmFile();
  CHXText name = fresh.getText(CHXPathName::kItemName);
  name += kFolderSuffix;
  CHXPathName folder = fresh.getParent();
  folder.appendFolder(name.get());
  if (!folder.createFolder(false)) folder.clear();
  return folder;
}

}  // namespace

CHXPathName miCreateHXTempFile(HXText name) {
  const std::u16string_view fileName = LastComponent(CHXTextRef(name).units());
  if (fileName.empty() || fileName == u"." || fileName == u"..") return {};
  CHXPathName path = MakeFreshFolder();
  path.appendFile(CHXText::FromUnits(fileName).get());
  return path;
}

void miDestroyTempFile(CHXPathName path) {
  path.rmFile();
  path = path.getParent();
  if (path) host::RemoveFolder(path.fileSys(), path.get());
}

}  // namespace quelvix
