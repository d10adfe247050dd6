#include "shell/notifications/attachment_changes.h"

#include <algorithm>
#include <array>
#include <utility>

#include "common/documents/attachments.h"
#include "common/plugin_state.h"
#include "indexing/background/background_indexer.h"
#include "indexing/cache/index_path.h"
#include "shell/notifications/saving.h"

namespace quelvix {
namespace {

constexpr std::array kHeededKeys = {"UF", "Desc", "ModDate", "CreationDate"};
constexpr uint32_t kChangedFlags = kDocNeedsSave | kDocNeedsWholeSave | kDocIsModified;

bool gHandlingChange = false;

OwnedDocument OpenWithRepair(const CHXPathName& path) {
  return OwnedDocument(host::OpenDocument(path.get(), path.fileSys(), nullptr, true));
}

void DropCachedIndex(PDDoc doc) {
  const CachedIndex index = miPDDocGetIndexPath(doc);
  if (index.state == IndexState::kPresent) SearchDeleteThisBGIndex(index.path);
  if (index.state == IndexState::kNotBuiltYet && gpBackGroundIndexCreator) {
    gpBackGroundIndexCreator->AbortIndexing(doc);
  }
}

void SearchCleanUpIndexOfThisPDFileAttachmentPDDoc(PDDoc doc) {
  if (!doc || !gZephrelExists) return;
  const uint32_t flags = host::DocumentFlags(doc);
  if (!CleanupEmbeddedIndexFromPDDoc(doc, kDocPrivateDataChanged)) {
    DropCachedIndex(doc);
  } else if (!(flags & kChangedFlags)) {
    const uint32_t linearized = flags & kDocIsLinearized ? kSaveLinearized : 0;
    Guarded([&] { host::SaveDocument(doc, kSaveWhole | kSaveCollectGarbage | linearized); });
  }
}

// Answers whether the walk should go on. It ends at the path of `wanted`, which goes to `found`.
bool SearchPDFAChangedPACallBack(const CHXPathName& path, PDAttachment wanted, CHXPathName& found) {
  const PDAttachment attachment = host::AttachmentAtPath(path.fileSys(), path.get());
  if (host::IsAttachment(attachment) && host::IsSameObject(host::FileSpecOfAttachment(attachment),
                                                           host::FileSpecOfAttachment(wanted))) {
    found = path;
  }
  return !found;
}

OwnedDocument SearchGetPDDocOfThisPDFileAttachment(PDDoc parent, PDAttachment attachment) {
  CHXPathName found;
  ProcessAttachments(parent, kAttachmentsByName, [&](const CHXPathName& path) {
    return SearchPDFAChangedPACallBack(path, attachment, found);
  });
  return found ? OpenWithRepair(found) : nullptr;
}

PDDoc DocumentHolding(ZamObj object) {
  if (host::TypeOfObject(object) == kZamNull) return nullptr;
  return host::DocumentOfObjects(host::FileOfObject(object));
}

// Without a path when the tree has no such key.
CHXPathName PathOfNamedAttachment(PDDoc doc, ZamObj key) {
  PDAttachmentPlace place = {.size = sizeof place};
  const HostBlock<char> id(host::CopyStringOf(key, &place.idLength));
  place.id = id.get();

  HXFileSys fileSys = nullptr;
  HXPathName path = nullptr;
  if (!host::MakeAttachmentPath(doc, &place, &fileSys, &path)) return {};
  return CHXPathName::Adopt(path, fileSys);
}

}  // namespace

void SearchPDAttachmentChanged(ZamObj object, HXAtom key, HXError error, void* data) {
  const auto isKey = [key](const char* name) { return host::AtomFromName(name) == key; };
  if (std::ranges::none_of(kHeededKeys, isKey) || std::exchange(gHandlingChange, true)) return;
  SearchPDAttachmentFieldChanged(object, key, error, data);
  gHandlingChange = false;
}

void SearchPDAttachmentFieldChanged(ZamObj object, HXAtom /*key*/, HXError /*error*/,
                                    void* /*data*/) {
  Guarded([object] {
    if (!host::IsAttachment(object)) return;
    const PDDoc parent = DocumentHolding(host::FileSpecOfAttachment(object));
    if (!parent) return;
    const OwnedDocument attached = SearchGetPDDocOfThisPDFileAttachment(parent, object);
    SearchCleanUpIndexOfThisPDFileAttachmentPDDoc(attached.get());
  });
}

void SearchPDAttachmentAdded(ZamObj tree, ZamObj key, ZamObj /*value*/, void* /*data*/) {
  Guarded([&] {
    const PDDoc parent = DocumentHolding(host::ObjectOfNameTree(tree));
    if (!parent) return;
    const PDNameTree files = host::NameTreeOfDocument(parent, host::AtomFromName("EmbeddedFiles"));
    if (!host::IsSameNameTree(tree, files)) return;
    if (const CHXPathName path = PathOfNamedAttachment(parent, key)) {
      SearchCleanUpIndexOfThisPDFileAttachmentPDDoc(OpenWithRepair(path).get());
    }
  });
}

}  // namespace quelvix
