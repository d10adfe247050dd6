#include "common/registry/index_paths.h"

#include "engine/zephrel.h"

namespace quelvix {

CHXPathName GetIndexFolderPath(const CHXPathName& definition) {
  const CHXText name = definition.getText(CHXPathName::kBaseName);
  CHXPathName folder = definition.getParent();
  if (!folder || name.isEmpty()) return {};
  folder.appendFolder(name.get());
  return folder;
}

CHXPathName GetZephrelIndexPath(const CHXPathName& definition) {
  const CHXPathName folder = GetIndexFolderPath(definition);
  return folder ? MainIndexPath(folder) : CHXPathName();
}

CHXPathName MainIndexPath(const CHXPathName& folder) {
  CHXPathName path = folder;
  path.appendFile("index", "idx");
  return path;
}

std::optional<std::string> GetFullPath(const CHXPathName& path, const char* name,
                                       const char* extension) {
  CHXPathName full = path;
  if (name || extension) full.appendFile(name, extension);
  std::string bytes = full.getText(CHXPathName::kDisplayPath).bytes(CHXText::kDocumentBytes);
  if (bytes.empty()) return std::nullopt;
  return bytes;
}

std::optional<std::string> GetMDFolderPath(const CHXPathName& folder) {
  std::optional<std::string> bytes = GetFullPath(folder);
  if (bytes && !bytes->ends_with('/')) *bytes += '/';
  return bytes;
}

void SetZephrelTempFolder() {
  static std::optional<std::string> location;
  if (!location) {
    CHXPathName folder;
    if (folder.initSpecialFolder(kCategoryUser, kFolderTemporary, true) == 0 &&
        folder.isExistingFolder()) {
      location = GetMDFolderPath(folder);
    }
  }
  if (location) ixSetLocationForTemporaryFiles(location->c_str());
}

bool ComparePaths(const CHXPathName& a, const CHXPathName& b) {
  if (!a || !b) return !a && !b;
  const CHXText text = a.getText(CHXPathName::kDIPath);
  return !text.isEmpty() && ComparePaths(text, b.getText(CHXPathName::kDIPath));
}

bool ComparePaths(const CHXText& a, const CHXText& b) { return a.units() == b.units(); }

}  // namespace quelvix
