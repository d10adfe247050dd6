// File systems, paths and folders. A null file system stands for the default one.
// On Unix a device-independent path is the ordinary path.

#pragma once

#include "host/api/tables.h"
#include "host/api/types.h"

struct HXFileSysRec {
  HXAtom (*name)();
  HXBool (*arePathsEqual)(int32_t flags, HXPathName a, HXPathName b);
};

// The file system of the files inside PDF documents.
inline constexpr char kAttachmentFileSysName[] = "FileAttachment";

// The kinds of specification that MakePath takes, and what its last two arguments then are.
inline constexpr char kPathFromCString[] = "Cstring";          // const char*, null
inline constexpr char kPathFromDIPath[] = "DIPath";            // const char*, base path or null
inline constexpr char kPathFromDIText[] = "DIPathWithHXText";  // HXText, base path or null
inline constexpr char kPathInFolder[] = "FolderPathName";      // folder path, const char* name
inline constexpr char kPathInFolderByText[] = "FolderPathNameWithHXText";  // folder path, HXText

enum HXItemKind : uint16_t { kItemFile = 0, kItemFolder = 1, kItemOther = 0xFFFF };

struct HXFileSysItemProps {
  uint32_t size;
  HXBool present;
  HXItemKind kind;
  HXBool isHidden;
  // The item itself is a symbolic link. The other fields then describe what it leads to, but a
  // listing gives a link to a folder as kItemOther, so that no walk follows it.
  HXBool isLink;
  HXBool creationDateKnown;
  HXTimeRec creationDate;
  HXBool modificationDateKnown;
  HXTimeRec modificationDate;  // In UTC, like the creation date.
  uint32_t fileSize;
  uint32_t fileSizeHigh;
};

using HXFolderListing = struct HXFolderListingRec*;

enum QVSpecialCategory : int32_t { kCategoryUser = 0, kCategoryApplication = 1 };
enum QVSpecialFolder : int32_t {
  kFolderRoot = 0,
  kFolderTemporary = 11,  // Private to the process and removed at its end.
  kFolderCache = 19,
};

// What FreeSpace answers for that many bytes or more, and when it cannot tell.
inline constexpr uint32_t kPlentyOfSpace = 0xFFFFFFFF;

namespace host {

HOST_CALL(kPlenSupport, 20, DefaultFileSys, HXFileSys());
// A second view of the same local files, whose paths are made from texts.
HOST_CALL(kPlenSupport, 21, UnicodeFileSys, HXFileSys());
HOST_CALL(kPlenSupport, 49, FileSysNamed, HXFileSys(HXAtom name));

// A relative path starts from the base when that is a folder, else from the folder that holds it.
// A name in a folder is one component. Both answer null for what names no path.
HOST_CALL(kPlenSupport, 52, MakePath,
          HXPathName(HXFileSys fileSys, HXAtom kind, const void* specification, const void* extra));
// Null too when nothing exists at the path.
HOST_CALL(kPlenSupport, 23, MakeExistingPath,
          HXPathName(HXFileSys fileSys, const char* diPath, HXPathName base));
HOST_CALL(kPlenSupport, 24, CopyPath, HXPathName(HXFileSys fileSys, HXPathName path));
HOST_CALL(kPlenSupport, 62, MakeParentPath, HXPathName(HXFileSys fileSys, HXPathName path));
// A fresh name in the temporary folder. No file is made.
HOST_CALL(kPlenSupport, 63, MakeTemporaryPath, HXPathName(HXFileSys fileSys));
HOST_CALL(kPlenSupport, 25, ReleasePath, void(HXFileSys fileSys, HXPathName path));

// Relative to `base` when one is given.
HOST_CALL(kPlenSupport, 22, CopyDIPath, char*(HXFileSys fileSys, HXPathName path, HXPathName base));
HOST_CALL(kPlenSupport, 105, DIPathText,
          HXError(HXFileSys fileSys, HXPathName path, HXPathName base, HXText text));
HOST_CALL(kPlenSupport, 97, DisplayPathText,
          HXError(HXFileSys fileSys, HXPathName path, HXText text));
HOST_CALL(kPlenSupport, 98, ItemNameText, HXError(HXFileSys fileSys, HXPathName path, HXText text));
HOST_CALL(kPlenSupport, 64, ItemName,
          HXError(HXFileSys fileSys, HXPathName path, char* buffer, int32_t size));
HOST_CALL(kPlenSupport, 65, CopyUrl, char*(HXFileSys fileSys, HXPathName path));

// Splits an item's name at its last dot when one of the known extensions, in any case, follows.
// Otherwise the base is the whole name and *extension is null. The caller frees the strings.
HOST_CALL(kPlenView, 486, SplitItemName,
          HXError(HXFileSys fileSys, HXPathName path, int32_t knownCount, const char* const* known,
                  char** base, char** extension));
HOST_CALL(kPlenView, 487, SplitItemNameText,
          HXError(HXFileSys fileSys, HXPathName path, int32_t knownCount, const char* const* known,
                  HXText base, char** extension));

// Succeeds, with `present` clear, for an item that does not exist.
HOST_CALL(kPlenSupport, 58, ItemProperties,
          HXError(HXFileSys fileSys, HXPathName path, HXFileSysItemProps* properties));
HOST_CALL(kPlenSupport, 66, FreeSpace, uint32_t(HXFileSys fileSys, HXPathName path));
// Unix files have no such codes: setting them changes nothing and they read as 0.
HOST_CALL(kPlenSupport, 67, SetTypeAndCreator,
          void(HXFileSys fileSys, HXPathName path, uint32_t type, uint32_t creator));
HOST_CALL(kPlenSupport, 68, GetTypeAndCreator,
          void(HXFileSys fileSys, HXPathName path, uint32_t* type, uint32_t* creator));

HOST_CALL(kPlenSupport, 72, CreateFolder,
          HXError(HXFileSys fileSys, HXPathName path, HXBool withParents));
HOST_CALL(kPlenSupport, 73, RemoveFolder, HXError(HXFileSys fileSys, HXPathName path));
// Gives a file another path on the same volume. One that is there is replaced in the same step.
HOST_CALL(kPlenSupport, 71, MoveFile, HXError(HXFileSys fileSys, HXPathName from, HXPathName to));
// Removes a symbolic link itself, never what it leads to.
HOST_CALL(kPlenSupport, 27, RemoveFile, HXError(HXFileSys fileSys, HXPathName path));

// Lists a folder in the order of its names. The caller releases each item's path.
// OpenListing answers null for a folder that is empty or cannot be read.
HOST_CALL(kPlenSupport, 59, OpenListing,
          HXFolderListing(HXFileSys fileSys, HXPathName folder, HXFileSysItemProps* properties,
                          HXPathName* item));
HOST_CALL(kPlenSupport, 60, NextListedItem,
          HXBool(HXFileSys fileSys, HXFolderListing listing, HXFileSysItemProps* properties,
                 HXPathName* item));
HOST_CALL(kPlenSupport, 61, CloseListing, void(HXFileSys fileSys, HXFolderListing listing));

HOST_CALL(kPlenView, 480, MakeSpecialFolderPath,
          HXError(QVSpecialCategory category, QVSpecialFolder folder, HXBool create,
                  HXFileSys* fileSys, HXPathName* path));
HOST_CALL(kPlenView, 481, MakeSpecialFilePath,
          HXError(QVSpecialCategory category, QVSpecialFolder folder, const char* name,
                  HXFileSys* fileSys, HXPathName* path));
HOST_CALL(kPlenView, 482, MakeSpecialFilePathFromText,
          HXError(QVSpecialCategory category, QVSpecialFolder folder, HXText name,
                  HXFileSys* fileSys, HXPathName* path));
HOST_CALL(kPlenViewUserInterface, 80, MakeUserDataFilePath,
          HXError(QVSpecialFolder folder, HXText name, HXFileSys* fileSys, HXPathName* path));

}  // namespace host
