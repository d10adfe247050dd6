// CHXPathName: the file or folder at the path.

#include <string_view>

#include "support/errors.h"
#include "support/files/file.h"
#include "support/files/path_name.h"
#include "support/strings/dual_strings.h"

namespace quelvix {
namespace {

// How many bytes at the start of a file are searched for a header, so one that begins later is not
// found.
constexpr int32_t kHeaderReach = 1024;

std::string ReadBeginning(const CHXPathName& path) {
  ScopedFile file(path, kFileRead);
  std::string beginning(kHeaderReach, '\0');
  // Cuts the string to the bytes that were read, so a file of 300 bytes gives 300 characters and
  // no zero padding.
  beginning.resize(file.read(beginning.data(), kHeaderReach));
  return beginning;
}

// A header counts only when a version can follow it.
bool HasHeader(std::string_view beginning, std::string_view header) {
  const size_t at = beginning.find(header);
  // "%PDF-" has 5 bytes, so in 1024 bytes it counts at 1018 but not at 1019, where it would end
  // the block.
  return at != std::string_view::npos && at + header.size() < beginning.size();
}

bool IsRemoteFileSys(std::string_view name) { return name == "EWHFileSys" || name == "OLE"; }

}  // namespace

bool CHXPathName::getProps(HXFileSysItemProps* properties) const {
  *properties = {.size = sizeof *properties};
  return path_ && host::ItemProperties(fileSys(), path_, properties) == 0;
}

bool CHXPathName::isExisting(HXItemKind kind) const {
  HXFileSysItemProps properties;
  // The host may succeed and still report that nothing is present at the path, so both are
  // checked.
  return getProps(&properties) && properties.present && properties.kind == kind;
}

bool CHXPathName::isExistingFile() const { return isExisting(kItemFile); }

bool CHXPathName::isExistingFolder() const { return isExisting(kItemFolder); }

bool CHXPathName::isLocalPath() const {
  // The member is tested and not fileSys(), so a path that holds no file system answers false even
  // though the default would serve it.
  if (!fileSys_ || !path_) return false;
  return GuardedOr(false, [this] {
    // A file system that offers no name function counts as local, but an error while asking gives
    // false.
    return !fileSys_->name || !IsRemoteFileSys(host::NameOfAtom(fileSys_->name()));
  });
}

bool CHXPathName::isPDF(bool checkHeader, DocumentKind kind) const {
  const bool takesPdf = kind == kPdf || kind == kPdfOrFdf;
  const bool takesFdf = kind == kFdf || kind == kPdfOrFdf;
  const std::string extension = getExtension();
  const bool named = (takesPdf && miStricmp(extension.c_str(), "pdf") == 0) ||
                     (takesFdf && miStricmp(extension.c_str(), "fdf") == 0);
  // A wrong extension is refused without touching the file, and without `checkHeader` the file
  // need not even exist.
  if (!named || !checkHeader) return named;
  // ReadBeginning raises when it cannot open the file, so a missing one is answered before that.
  if (!isExistingFile()) return false;

  const std::string beginning = ReadBeginning(*this);
  // With kPdfOrFdf either header will do for either extension.
  return (takesPdf && HasHeader(beginning, "%PDF-")) || (takesFdf && HasHeader(beginning, "%FDF-"));
}

bool CHXPathName::createFolder(bool withParents) const {
  return path_ &&
         GuardedOr(false, [&] { return host::CreateFolder(fileSys(), path_, withParents) == 0; });
}

bool CHXPathName::rmFile() const { return path_ && host::RemoveFile(fileSys(), path_) == 0; }

bool CHXPathName::moveTo(const CHXPathName& target) const {
  // Both paths go to this path's file system, so the target has to belong to it too.
  return path_ && target && host::MoveFile(fileSys(), path_, target.path_) == 0;
}

void CHXPathName::setMacTypeAndCreator(uint32_t type, uint32_t creator) const {
  if (path_) host::SetTypeAndCreator(fileSys(), path_, type, creator);
}

void CHXPathName::getMacTypeAndCreator(uint32_t* type, uint32_t* creator) const {
  if (path_) host::GetTypeAndCreator(fileSys(), path_, type, creator);
}

}  // namespace quelvix
