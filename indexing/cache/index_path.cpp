#include "indexing/cache/index_path.h"

#include "common/documents/document_facts.h"
#include "common/plugin_state.h"
#include "common/registry/index_paths.h"
#include "indexing/cache/fingerprint.h"

namespace quelvix {
namespace {

// Whatever else has the name, a link, a folder or a pipe, is for the finder to find unusable and
// remove: nothing could take its place while it is there.
IndexState StateOfFile(const CHXPathName& file) {
  HXFileSysItemProps item{};
  if (!file.getProps(&item) || !item.present) return IndexState::kNone;
  const bool isPlaceHolder =
      !item.isLink && item.kind == kItemFile && item.fileSize == kEmptyIndexSize;
  return isPlaceHolder ? IndexState::kNotBuiltYet : IndexState::kPresent;
}

CachedIndex IndexOfKey(std::string key) {
  const CHXPathName file = CacheFilePath(key, kIndexExtension);
  return {
      .state = StateOfFile(file), .key = std::move(key), .path = GetFullPath(file).value_or("")};
}

}  // namespace

CachedIndex miPDDocGetIndexPath(PDDoc doc) {
  if (!gpCacheDir || !*gpCacheDir) return {};
  const std::optional<std::string> id = miPDDocGetModIDString(doc);
  if (!id) return {.state = IndexState::kNoIdentifier};
  return IndexOfKey(FingerprintOf(*id, PathOfDocument(doc)));
}

CachedIndex NewTemporaryIndex() {
  static uint64_t made = 0;
  std::string key = std::string(kTemporaryKeyPrefix) + std::to_string(++made);
  if (key.size() < kCacheKeyLength) {
    key.insert(kTemporaryKeyPrefix.size(), kCacheKeyLength - key.size(), '0');
  }
  return IndexOfKey(std::move(key));
}

IndexState StateOf(const CachedIndex& index) {
  return StateOfFile(CacheFilePath(index.key, kIndexExtension));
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
