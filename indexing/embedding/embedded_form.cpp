/*
 * Keeps an index in the document's own objects: the root object leads to a PieceInfo dictionary,
 * and that to the entry, which holds three compressed streams and an identifier. PutIndexEntry
 * fills and links the entry without the identifier, and EmbedModIDInPieceInfo adds it once the
 * document is about to be written. Until then the entry has no identifier to match.
 */
#include "indexing/embedding/embedded_form.h"

#include "common/documents/dictionaries.h"
#include "common/documents/document_facts.h"
#include "common/registry/index_paths.h"
#include "indexing/builder/index_folder.h"
#include "indexing/embedding/dict_writer.h"
#include "support/files/file.h"

namespace quelvix {
namespace {

constexpr char kPieceInfoKey[] = "PieceInfo";
constexpr char kIndexEntryKey[] = "SearchIndex";
constexpr char kModIdKey[] = "ModID";
constexpr int32_t kStreamBufferSize = 4096;

std::optional<ZamObj> PieceInfoOf(ZamDoc objects) {
  return Entry(host::RootObject(objects), kPieceInfoKey, kZamDict);
}

// Looks the dictionary up again after creating it, so both paths return what the document really
// holds.
ZamObj SurePieceInfoOf(ZamDoc objects) {
  if (!PieceInfoOf(objects)) {
    const DictWriter catalog(objects, host::RootObject(objects));
    catalog.Put(kPieceInfoKey, NewDict(objects, false, 1).Object());
  }
  return *PieceInfoOf(objects);
}

// Names FlateDecode as the stream's one filter, which tells a PDF reader how to decode the bytes.
ZamObj FlateAttributes(ZamDoc objects) {
  const ZamObj filters = host::NewArrayObject(objects, false, 1);
  const HXAtom flate = host::AtomFromName("FlateDecode");
  host::PutElement(filters, 0, host::NewNameObject(objects, false, flate));
  const DictWriter attributes = NewDict(objects, false, 1);
  attributes.Put("Filter", filters);
  return attributes.Object();
}

}  // namespace

std::optional<ZamObj> FindIndexEntry(PDDoc doc) {
  return Entry(PieceInfoOf(host::ObjectsOfDocument(doc)), kIndexEntryKey, kZamDict);
}

// Takes out only the index's own key, so whatever else PieceInfo holds stays. The early return
// also ensures that PieceInfo exists before it is dereferenced.
void RemoveIndexEntry(PDDoc doc) {
  if (!FindIndexEntry(doc)) return;
  const ZamDoc objects = host::ObjectsOfDocument(doc);
  DictWriter(objects, *PieceInfoOf(objects)).Remove(kIndexEntryKey);
}

void RestoreIndexEntry(PDDoc doc, std::optional<ZamObj> entry) {
  if (!entry) return RemoveIndexEntry(doc);
  const ZamDoc objects = host::ObjectsOfDocument(doc);
  DictWriter(objects, SurePieceInfoOf(objects)).Put(kIndexEntryKey, *entry);
}

std::optional<std::string> StoredModIdOf(ZamObj entry) {
  const std::optional<ZamObj> id = Entry(entry, kModIdKey, kZamString);
  if (!id) return std::nullopt;
  int32_t length = 0;
  const HostBlock<char> bytes(host::CopyStringOf(*id, &length));
  // Built from pointer and length, so a zero byte inside the value does not cut it short.
  return std::string(bytes.get(), static_cast<size_t>(length));
}

bool IsFreshIndex(ZamObj entry) {
  const std::optional<ZamObj> fresh = Entry(entry, "IsFreshIndex", kZamBoolean);
  // An entry without the flag counts as not fresh.
  return fresh && host::BooleanOf(*fresh);
}

bool PutIndexEntry(PDDoc doc, const CHXPathName& definition, const CHXPathName& indexFolder) {
  const ZamDoc objects = host::ObjectsOfDocument(doc);
  const ZamObj entry = NewDict(objects, false, 4).Object();
  // The new dictionary is filled while nothing in the document refers to it. A missing file, or a
  // host error on the way, therefore leaves the old entry linked.
  if (!StoreInPieceInfo(objects, definition, entry, kDefinitionStream) ||
      !StoreInPieceInfo(objects, MainIndexPath(indexFolder), entry, kMainFileStream) ||
      !StoreInPieceInfo(objects, DataFilePath(indexFolder, 1), entry, kDataFileStream)) {
    return false;
  }
  DictWriter(objects, SurePieceInfoOf(objects)).Put(kIndexEntryKey, entry);
  return true;
}

bool StoreInPieceInfo(ZamDoc objects, const CHXPathName& file, ZamObj dict, const char* key) {
  if (!file.isExistingFile()) return false;
  const ScopedFile source(file, kFileRead);
  const OwnedStream bytes = source.streamReadOpen(kStreamBufferSize);

  const ZamObj stream =
      host::NewStreamObject(objects, true, bytes.get(), 0, true, FlateAttributes(objects),
                            host::NullObject(), kZamWholeStream);
  // Length counts the encoded bytes, which are known only once the stream exists.
  DictWriter(objects, stream).PutInteger("Length", host::EncodedLengthOf(stream));
  DictWriter(objects, dict).Put(key, stream);
  return true;
}

// Runs from the job's will-save handler, before writing starts.
bool EmbedModIDInPieceInfo(PDDoc doc) {
  const std::optional<ZamObj> entry = FindIndexEntry(doc);
  const std::optional<std::string> id = miPDDocGetModIDString(doc);
  if (!entry || !id) return false;
  DictWriter(host::ObjectsOfDocument(doc), *entry).PutString(kModIdKey, *id);
  return true;
}

}  // namespace quelvix
