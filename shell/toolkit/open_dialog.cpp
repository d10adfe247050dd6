#include "shell/toolkit/open_dialog.h"

#include <algorithm>
#include <span>
#include <utility>

#include "support/errors.h"

namespace quelvix {

CUIOpenSaveDialog::CUIOpenSaveDialog(dialogType type, int32_t maxFilters, int32_t maxDescriptors)
    : type_(type), maxDescriptors_(static_cast<size_t>(std::max(maxDescriptors, 0))) {
  filters_.reserve(static_cast<size_t>(std::max(maxFilters, 0)));
}

void CUIOpenSaveDialog::setPath(const CHXPathName& path, HXText fileName) {
  initialPath_ = path;
  initialFileName_.set(fileName);
}

void CUIOpenSaveDialog::setPath(const CHXPathName& path, const char* fileName) {
  setPath(path, fileName ? CHXText(fileName, CHXText::kDocumentBytes).get() : nullptr);
}

void CUIOpenSaveDialog::addFilter(HXText name) {
  filters_.push_back({CHXText(name)});
  filters_.back().descriptors.reserve(maxDescriptors_);
}

void CUIOpenSaveDialog::addFilter(StrIDS name, const char* extension, uint32_t type,
                                  uint32_t creator) {
  addFilter(name);
  addFilterDescriptor(extension, type, creator);
}

void CUIOpenSaveDialog::addFilterDescriptor(const char* extension, uint32_t type,
                                            uint32_t creator) {
  QVFileType descriptor{.type = type, .creator = creator};
  const std::string_view letters = extension ? extension : "";
  if (filters_.empty() || letters.size() >= sizeof descriptor.extension) Raise(kErrorBadParameter);
  std::ranges::copy(letters, descriptor.extension);
  filters_.back().descriptors.push_back(descriptor);
}

bool CUIOpenSaveDialog::dialog() {
  miVector<QVFileFilter> records;
  for (const Filter& filter : filters_) {
    records.push_back({filter.name.get(), filter.descriptors.data(),
                       static_cast<uint16_t>(filter.descriptors.size())});
  }
  miVector<const QVFileFilter*> pointers;
  for (const QVFileFilter& record : records) pointers.push_back(&record);

  chosenPaths_.clear();
  return Run({.size = sizeof(QVFileDialogParams),
              .flags = flags & kFileDialogFlags,
              .title = title_.get(),
              .buttonName = buttonName_.get(),
              .initialFileSys = initialPath_.fileSys(),
              .initialPath = initialPath_.get(),
              .initialFileName = initialFileName_.get(),
              .filters = pointers.data(),
              .filterCount = static_cast<uint16_t>(pointers.size())});
}

bool CUIOpenSaveDialog::Run(const QVFileDialogParams& params) {
  HXFileSys fileSys = nullptr;
  HXPathName path = nullptr;
  bool chosen = false;
  switch (type_) {
    case kOpen: return RunOpen(params);
    case kSave: chosen = host::ChooseFileToSave(&params, &fileSys, &path, &chosenFilter_); break;
    case kFolder: chosen = host::ChooseFolder(&params, &fileSys, &path); break;
  }
  if (chosen) chosenPaths_.push_back(CHXPathName::Adopt(path, fileSys));
  return chosen;
}

bool CUIOpenSaveDialog::RunOpen(const QVFileDialogParams& params) {
  HXFileSys fileSys = nullptr;
  HXPathName* paths = nullptr;
  uint16_t count = 0;
  if (!host::ChooseFilesToOpen(&params, &fileSys, &paths, &count, &chosenFilter_)) return false;
  const HostBlock<HXPathName> block(paths);
  for (const HXPathName path : std::span(paths, count)) {
    if (path) chosenPaths_.push_back(CHXPathName::Adopt(path, fileSys));
  }
  return true;
}

CHXPathName CUIOpenSaveDialog::getPath(int32_t index) const {
  if (index < 0 || std::cmp_greater_equal(index, chosenPaths_.size())) return {};
  return chosenPaths_[static_cast<size_t>(index)];
}

}  // namespace quelvix
