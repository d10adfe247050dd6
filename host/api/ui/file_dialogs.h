// The host's dialogs for choosing files and folders.

#pragma once

#include "host/api/tables.h"
#include "host/api/types.h"

struct QVFileType {
  char extension[32];  // Without the dot.
  uint32_t type;
  uint32_t creator;
};

struct QVFileFilter {
  HXText name;
  const QVFileType* types;
  uint16_t typeCount;
};

inline constexpr uint32_t kOfferAllFiles = 1;  // Adds a filter that lets everything through.
inline constexpr uint32_t kLocalFilesOnly = 4;
inline constexpr uint32_t kFileDialogFlags = 0x1F;

// Any of the texts, and the initial path, may be null.
struct QVFileDialogParams {
  uint32_t size;
  uint32_t flags;
  void* parentWindow;
  HXText title;
  HXText buttonName;
  HXText cancelName;
  HXFileSys initialFileSys;
  HXPathName initialPath;
  HXText initialFileName;
  const QVFileFilter* const* filters;
  uint16_t filterCount;
};

namespace host {

// Each answers whether the user chose. The paths, and the block that lists them, are the caller's.
HOST_CALL(kPlenView, 489, ChooseFilesToOpen,
          HXBool(const QVFileDialogParams* params, HXFileSys* fileSys, HXPathName** paths,
                 uint16_t* count, int32_t* chosenFilter));
HOST_CALL(kPlenView, 490, ChooseFileToSave,
          HXBool(const QVFileDialogParams* params, HXFileSys* fileSys, HXPathName* path,
                 int32_t* chosenFilter));
HOST_CALL(kPlenView, 491, ChooseFolder,
          HXBool(const QVFileDialogParams* params, HXFileSys* fileSys, HXPathName* path));

}  // namespace host
