#include "indexing/cache/index_path.h"

#include "common/documents/document_facts.h"
#include "common/plugin_state.h"
#include "common/registry/index_paths.h"
#include "indexing/cache/fingerprint.h"

namespace quelvix {
namespace {

IndexState StateOf(const CHXPathName& file) {
  HXFileSysItemProps item{};
  if (!file.getProps(&item) || !item.present || item.kind != kItemFile) return IndexState::kNone;
  return item.fileSize == kEmptyIndexSize ? IndexState::kNotBuiltYet : IndexState::kPresent;
}

}  // namespace

CachedIndex miPDDocGetIndexPath(PDDoc doc, bool temporary) {
  if (!gpCacheDir || !*gpCacheDir) return {};

  std::string key(kTemporaryIndexKey);
  if (!temporary) {
    const std::optional<std::string> id = miPDDocGetModIDString(doc);
    if (!id) return {.state = IndexState::kNoIdentifier};
    key = FingerprintOf(*id, PathOfDocument(doc));
  }
  const CHXPathName file = CacheFilePath(key, kIndexExtension);
  return {.state = StateOf(file), .key = key, .path = GetFullPath(file).value_or("")};
}

bool miPDDocHasModificationID(PDDoc doc) { return miPDDocGetModIDString(doc).has_value(); }

CachedIndex miHXPNGetIndexPath(const CHXPathName& path) {
  const OwnedDocument doc = TryOpenDocument(path);
  return doc ? miPDDocGetIndexPath(doc.get()) : CachedIndex();
}

bool miHXPNHasModificationID(const CHXPathName& path) {
  const OwnedDocument doc = TryOpenDocument(path);
  return doc && miPDDocHasModificationID(doc.get());
}

bool SearchDeleteThisBGIndex(const std::string& path) {
  bool isRemoved = false;
  Guarded([&] { isRemoved = CHXPathName(path.c_str(), false).rmFile(); });
  return isRemoved;
}

}  // namespace quelvix
