#pragma once

#include "host/api/ui/file_dialogs.h"
#include "support/files/path_name.h"

namespace quelvix {

// Prepares and runs one of the host's file dialogs.
class CUIOpenSaveDialog {
 public:
  enum dialogType : int32_t { kOpen = 0, kSave = 1, kFolder = 2 };

  // The two counts make room; more filters and descriptors than that may be added.
  CUIOpenSaveDialog(dialogType type, int32_t maxFilters, int32_t maxDescriptors);

  // The texts are copied, and null leaves the choice to the host.
  void setTitle(HXText title) { title_.set(title); }
  void setTitle(StrIDS title) { title_.set(title); }
  void setButtonName(StrIDS name) { buttonName_.set(name); }
  void setPath(const CHXPathName& path, HXText fileName);
  void setPath(const CHXPathName& path, const char* fileName);

  void addFilter(HXText name);
  void addFilter(StrIDS name) { addFilter(CHXText(name).get()); }
  void addFilter(StrIDS name, const char* extension, uint32_t type, uint32_t creator);
  // Adds to the last filter. Raises when there is none, or when the extension is too long.
  void addFilterDescriptor(const char* extension, uint32_t type, uint32_t creator);

  // Answers whether the user chose.
  bool dialog();
  // Empty when there is no such path.
  CHXPathName getPath(int32_t index) const;

  uint32_t flags = 0;

 private:
  struct Filter {
    CHXText name;
    miVector<QVFileType> descriptors;
  };

  bool Run(const QVFileDialogParams& params);
  bool RunOpen(const QVFileDialogParams& params);

  dialogType type_;
  size_t maxDescriptors_;
  miVector<Filter> filters_;
  CHXPathName initialPath_;
  CHXText initialFileName_{HXText{}};
  CHXText title_{HXText{}};
  CHXText buttonName_{HXText{}};
  miVector<CHXPathName> chosenPaths_;
  int32_t chosenFilter_ = 0;
};

class CUIOpenDialog : public CUIOpenSaveDialog {
 public:
  CUIOpenDialog(int32_t maxFilters, int32_t maxDescriptors)
      : CUIOpenSaveDialog(kOpen, maxFilters, maxDescriptors) {}
};

}  // namespace quelvix
