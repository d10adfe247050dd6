// Copies an embedded index out of its document. All that is read here may have been crafted.

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/documents/dictionaries.h"
#include "common/documents/document_facts.h"
#include "common/documents/folder_items.h"
#include "common/plugin_state.h"
#include "common/registry/index_kinds.h"
#include "common/registry/index_paths.h"
#include "engine/zephrel.h"
#include "indexing/builder/index_folder.h"
#include "indexing/cache/cache_files.h"
#include "indexing/cache/file_fault.h"
#include "indexing/cache/fingerprint.h"
#include "indexing/cache/secured.h"
#include "indexing/embedding/definition_file.h"
#include "indexing/embedding/embed_index.h"
#include "indexing/embedding/embedded_form.h"
#include "support/files/stream_reading.h"

namespace quelvix {
namespace {

constexpr int64_t kMaxFileSize = std::numeric_limits<int32_t>::max();
// No stream that was compressed once can be smaller than this fraction of its contents.
constexpr int64_t kMaxFlateRatio = 1032;

bool IsModId(std::string_view text) {
  return text.size() == kModIdLength && text.find_first_not_of("0123456789abcdef") == text.npos;
}

// Any document can claim any identifier, so the folder's name also says whose index it holds.
CHXPathName ExtractionFolderOf(const CHXPathName& document, const std::string& modId) {
  const std::string name = modId + '-' + FingerprintOf(document.diPath(), document);
  CHXPathName folder = *gpCacheDir;
  folder.appendFolder(name.c_str());
  return folder;
}

int64_t RoomFor(ZamObj stream, const CHXPathName& target) {
  return std::min({kMaxFileSize, kMaxFlateRatio * host::EncodedLengthOf(stream),
                   int64_t{host::FreeSpace(target.fileSys(), target.get())}});
}

bool ExtractStreamsIntoFolder(ZamObj entry, const char* key, const CHXPathName& target) {
  const std::optional<ZamObj> stream = Entry(entry, key, kZamStream);
  if (!stream) return false;

  ScopedFile file(target, kFileWrite | kFileCreate);
  const OwnedStream source(host::OpenObjectStream(*stream, kZamStreamDecoded));
  int64_t room = RoomFor(*stream, target);
  const bool copied = ReadEachPiece(source.get(), [&](std::string_view piece) {
    const auto count = static_cast<int32_t>(piece.size());
    room -= count;
    return room >= 0 && file.write(piece.data(), count) == count;
  });
  return copied && file.close() == 0;
}

bool IsLink(const CHXPathName& path) {
  HXFileSysItemProps properties = {.size = sizeof(properties)};
  return path.getProps(&properties) && properties.isLink;
}

// Whether a copy's definition may be the one that the document holds. The definition says when its
// index was built, so a copy of another document's index under this one's name shows there. One
// that cannot be read is left for the search to name, and so is a copy of a document whose own
// definition does not decode, for the search to fail on.
bool MayBeDefinitionOf(ZamObj entry, const CHXPathName& definition) {
  return GuardedOr(true, [&] {
    const std::optional<ZamObj> stream = Entry(entry, kDefinitionStream, kZamStream);
    if (!stream) return true;
    ScopedFile file(definition, kFileRead);
    const OwnedStream source(host::OpenObjectStream(*stream, kZamStreamDecoded));
    std::string copied;
    size_t compared = 0;
    const bool isSame = ReadEachPiece(source.get(), [&](std::string_view piece) {
      copied.resize(piece.size());
      compared += piece.size();
      const auto count = static_cast<int32_t>(piece.size());
      return file.read(copied.data(), count) == count && copied == piece;
    });
    char beyond = 0;
    return compared == 0 || (isSame && file.read(&beyond, 1) <= 0);
  });
}

// What keeps a copy that an earlier search left from being taken again: an item of the wrong kind,
// a link, through which any file could answer for the document, or the definition of another
// index. A killed search leaves a copy without its definition, which is no fault, but no copy to
// take either.
std::optional<SpoiledCacheFile> FaultOfLeftCopy(ZamObj entry, const CHXPathName& folder,
                                                const CHXPathName& definition) {
  HXFileSysItemProps properties = {.size = sizeof(properties)};
  if (!folder.getProps(&properties) || !properties.present) return std::nullopt;
  if (!IsOfKind(folder, kItemFolder)) {
    return SpoiledCacheFile{folder, FaultOfCacheFile(folder, kItemFolder, kIxOk)};
  }
  if (!definition.getProps(&properties) || !properties.present) return std::nullopt;
  if (!IsOfKind(definition, kItemFile)) {
    return SpoiledCacheFile{definition, FaultOfCacheFile(definition, kItemFile, kIxOk)};
  }
  for (const _t_CHXFileItem& item :
       myEnumCacheFolder(folder, {.files = true, .subfolders = true})) {
    if (IsLink(item.path)) return SpoiledCacheFile{item.path, kCacheFileIsLink};
  }
  if (!MayBeDefinitionOf(entry, definition)) {
    const bool isDefinition = IndexGetMajorAndMinorVersions(definition).has_value();
    return SpoiledCacheFile{definition,
                            isDefinition ? kCacheFileOfAnotherDocument : kCacheFileDamaged};
  }
  return std::nullopt;
}

// The definition marks a finished copy, so it appears last and in one step.
bool ExtractFiles(ZamObj entry, const CHXPathName& definition) {
  const CHXPathName indexFolder = GetIndexFolderPath(definition);
  CHXPathName unfinished = definition.getParent();
  unfinished.appendFile(kEmbeddedIndexName, kUnfinishedExtension);

  return (indexFolder.isExistingFolder() || indexFolder.createFolder(true)) &&
         ExtractStreamsIntoFolder(entry, kMainFileStream, MainIndexPath(indexFolder)) &&
         ExtractStreamsIntoFolder(entry, kDataFileStream, DataFilePath(indexFolder, 1)) &&
         ExtractStreamsIntoFolder(entry, kDefinitionStream, unfinished) &&
         unfinished.moveTo(definition);
}

}  // namespace

bool CEmbedIndex::ExtractEmbeddedIndex(PDDoc doc, CHXPathName& pdxPath, bool& certifiedOrSecured,
                                       std::optional<SpoiledCacheFile>* replaced) {
  if (!doc || !gpCacheDir || !*gpCacheDir) return false;

  CHXPathName folder;
  const bool extracted = GuardedOr(false, [&] {
    const std::optional<ZamObj> entry = FindIndexEntry(doc);
    const std::optional<std::string> modId = entry ? StoredModIdOf(*entry) : std::nullopt;
    if (!modId || !IsModId(*modId)) return false;

    const CHXPathName document = PathOfDocument(doc);
    certifiedOrSecured = IsCertifiedOrSecuredDoc(doc) || LiesInSecuredDoc(document);
    folder = ExtractionFolderOf(document, *modId);
    pdxPath = folder;
    pdxPath.appendFile(kEmbeddedIndexName, kDefinitionExtension);
    const std::optional<SpoiledCacheFile> fault = FaultOfLeftCopy(*entry, folder, pdxPath);
    if (!fault && pdxPath.isExistingFile()) return true;
    if (replaced) *replaced = fault;
    // What is there goes first, a link without what it leads to, for a copy would write through it.
    return myEnumFolderAndDelete(folder, kWholeFolder) && ExtractFiles(*entry, pdxPath);
  });
  if (!extracted && folder) myEnumFolderAndDelete(folder, kWholeFolder);
  return extracted;
}

}  // namespace quelvix
