// CHXPathName: the path and its parts as texts.

#include "support/files/path_name.h"
#include "support/strings/dual_strings.h"

namespace quelvix {
namespace {

constexpr int32_t kFileNameSize = 1022;

// The temporary HostBlock owns the block and frees it at the end of the statement, after the
// string has copied it.
std::string Take(char* block) { return std::string(DualView(HostBlock<char>(block).get())); }

}  // namespace

void CHXPathName::SetKnownExtensions(std::span<const char* const> extensions) {
  // Only the pointer is kept, so the array and its strings must outlive every later split of a
  // name.
  fExtList = extensions.data();
  fNumExt = static_cast<int32_t>(extensions.size());
}

HXText CHXPathName::getNewHXText(pathType form) const { return getText(form).detach(); }

CHXText CHXPathName::getText(pathType form) const {
  // The answer holds no text at all here, whereas the `text` below starts with one for the host to
  // fill.
  if (!path_) return CHXText::Adopt(nullptr);
  CHXText text;
  HXError error = 0;
  HostBlock<char> extension;
  switch (form) {
    case kDisplayPath: error = displayString(text.get()); break;
    case kDIPath:
    case kMDPath: error = host::DIPathText(fileSys(), path_, nullptr, text.get()); break;
    // No code comes back from urlPath, so a failure shows only as an empty text, which the check
    // after the switch catches. The same goes for the extension.
    case kUrl: text.set(urlPath(), CHXText::kDocumentBytes); break;
    case kItemName: error = host::ItemNameText(fileSys(), path_, text.get()); break;
    // The split answers true for success, so it is negated to fit the host's codes, where 0 means
    // success.
    case kBaseName: error = !getBaseNameAndExtension(text.get(), extension); break;
    case kExtension: text.set(getExtension(), CHXText::kDocumentBytes); break;
  }
  // A failed call may have left part of a text behind, and it must not be taken for an answer.
  if (error != 0 || text.isEmpty()) text.clear();
  return text;
}

HXError CHXPathName::displayString(HXText text) const {
  return path_ ? host::DisplayPathText(fileSys(), path_, text) : kErrorBadParameter;
}

std::string CHXPathName::diPath() const {
  return path_ ? Take(host::CopyDIPath(fileSys(), path_, nullptr)) : "";
}

std::string CHXPathName::urlPath() const {
  return path_ ? Take(host::CopyUrl(fileSys(), path_)) : "";
}

std::string CHXPathName::getFilename() const {
  char name[kFileNameSize];
  // The name is copied into the answer before the local buffer goes.
  return path_ && host::ItemName(fileSys(), path_, name, kFileNameSize) == 0 ? name : "";
}

bool CHXPathName::getBaseNameAndExtension(HostBlock<char>& base, HostBlock<char>& extension) const {
  char* newBase = nullptr;
  char* newExtension = nullptr;
  const bool split = path_ && host::SplitItemName(fileSys(), path_, fNumExt, fExtList, &newBase,
                                                  &newExtension) == 0;
  // The blocks are taken over even when the split failed, so whatever the host did allocate is
  // freed, and the caller's old blocks are released in either case.
  base.reset(newBase);
  extension.reset(newExtension);
  return split;
}

bool CHXPathName::getBaseNameAndExtension(HXText base, HostBlock<char>& extension) const {
  char* newExtension = nullptr;
  const bool split = path_ && host::SplitItemNameText(fileSys(), path_, fNumExt, fExtList, base,
                                                      &newExtension) == 0;
  // As above, the old extension is released even after a failure. The base has no block here,
  // because the host writes it into the caller's text.
  extension.reset(newExtension);
  return split;
}

bool CHXPathName::getBaseNameAndExtension(std::string& base, std::string& extension) const {
  HostBlock<char> baseBlock;
  HostBlock<char> extensionBlock;
  const bool split = getBaseNameAndExtension(baseBlock, extensionBlock);
  // Both strings are emptied after a failure, so no earlier contents remain in them.
  base = split ? DualView(baseBlock.get()) : "";
  extension = split ? DualView(extensionBlock.get()) : "";
  return split;
}

std::string CHXPathName::getBaseName() const {
  std::string base;
  std::string extension;
  // The answer can be ignored, since a failed split leaves the base empty. getExtension relies on
  // the same rule, and so isPDF refuses an object without a path.
  getBaseNameAndExtension(base, extension);
  return base;
}

std::string CHXPathName::getExtension() const {
  std::string base;
  std::string extension;
  getBaseNameAndExtension(base, extension);
  return extension;
}

}  // namespace quelvix
