/*
 * Lists folders through the host's enumeration and deletes what was listed. The list is complete
 * before the first deletion, so the walk never runs over a folder that is changing. Because
 * contents precede their folder in it, deleting from front to back empties a folder before its own
 * turn. A deletion that fails does not stop the others.
 */
#include "common/documents/folder_items.h"

#include <cstring>

#include "support/files/folder.h"

namespace quelvix {
namespace {

struct Listing {
  FolderParts parts;
  std::vector<_t_CHXFileItem> items;
};

// A link to a folder must not pass as one, or the walk would enter its target and the deletion
// would reach files outside the tree.
bool IsRealFolder(const HXFileSysItemProps& properties) {
  return properties.kind == kItemFolder && !properties.isLink;
}

bool IsLineEnd(char byte) { return byte == '\r' || byte == '\n'; }

// Lists an item, after all that it holds.
int16_t myCHXFolderEnumProc(HXFileSys fileSys, HXPathName item,
                            const HXFileSysItemProps* properties, void* listing) {
  const bool isFolder = IsRealFolder(*properties);
  if (isFolder) CHXFolder().EnumFolderItems(fileSys, item, myCHXFolderEnumProc, listing, false);
  // For a folder "a" that holds "b.txt", the nested walk has already added "a/b.txt" when "a" is
  // added.
  static_cast<Listing*>(listing)->items.push_back({CHXPathName(item, fileSys), !isFolder});
  return kGoOn;
}

// The same for an item of the top folder, when its kind is wanted.
int16_t myCHXFolderEnumProc1(HXFileSys fileSys, HXPathName item,
                             const HXFileSysItemProps* properties, void* listing) {
  const FolderParts parts = static_cast<Listing*>(listing)->parts;
  // The choice applies to the top folder only. Deeper items go straight to myCHXFolderEnumProc, so
  // asking for subfolders alone still takes the files inside them.
  const bool isWanted = IsRealFolder(*properties) ? parts.subfolders : parts.files;
  return isWanted ? myCHXFolderEnumProc(fileSys, item, properties, listing) : kGoOn;
}

HXError Delete(const CHXPathName& path, bool isFile) {
  return isFile ? host::RemoveFile(path.fileSys(), path.get())
                : host::RemoveFolder(path.fileSys(), path.get());
}

// Answers the first error.
HXError DeleteParts(const CHXPathName& folder, FolderParts parts) {
  std::vector<_t_CHXFileItem> items = myEnumCacheFolder(folder, parts);
  // The folder goes last, after all its contents.
  if (parts.itself) items.push_back({folder, false});
  HXError firstError = 0;
  for (const _t_CHXFileItem& item : items) {
    const HXError error = Delete(item.path, item.isFile);
    if (!firstError) firstError = error;
  }
  return firstError;
}

}  // namespace

std::vector<_t_CHXFileItem> myEnumCacheFolder(const CHXPathName& folder, FolderParts parts) {
  Listing listing = {parts};
  CHXFolder().EnumFolderItems(folder.fileSys(), folder.get(), myCHXFolderEnumProc1, &listing,
                              false);
  return std::move(listing.items);
}

bool myEnumFolderAndDelete(const CHXPathName& folder, FolderParts parts) {
  return GuardedOr(false, [&] {
    HXFileSysItemProps properties = {.size = sizeof(properties)};
    // When the properties cannot be read, only an object without a path counts as deleted.
    if (!folder.getProps(&properties)) return !folder;
    // Removes the link itself, and only when the folder itself is to go; what its target holds is
    // left alone.
    if (properties.isLink) return parts.itself && Delete(folder, true) == 0;
    if (!properties.present || properties.kind != kItemFolder) return true;
    return DeleteParts(folder, parts) == 0;
  });
}

HXError CleanThisItem(const CHXPathName& path, bool keepFile) {
  HXFileSysItemProps properties = {.size = sizeof(properties)};
  const HXError error = host::ItemProperties(path.fileSys(), path.get(), &properties);
  // A link counts as existing even when it is reported as not present. For a missing item the
  // error is 0, so it passes as cleaned.
  if (error || !(properties.present || properties.isLink)) return error;
  if (IsRealFolder(properties)) return DeleteParts(path, kWholeFolder);
  return keepFile ? 0 : Delete(path, true);
}

bool CHXFilegets(std::span<char> buffer, CHXFile& file) {
  if (buffer.empty()) return false;
  size_t length = 0;
  for (char byte = 0; file.read(&byte, 1) == 1;) {
    // Line ends before the first kept byte are skipped. With "ab\r\ncd" one call stops at the CR
    // and answers "ab"; the next skips the LF and answers "cd". The excess of a long line is read
    // and dropped, so the next call starts on a new line.
    if (IsLineEnd(byte) && length > 0) break;
    if (!IsLineEnd(byte) && length + 1 < buffer.size()) buffer[length++] = byte;
  }
  buffer[length] = '\0';
  return length > 0;
}

void TruncateAtEndOfLine(char* line) {
  const size_t length = std::strlen(line);
  if (length > 0 && IsLineEnd(line[length - 1])) line[length - 1] = '\0';
}

}  // namespace quelvix
