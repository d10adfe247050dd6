#include "indexing/embedding/definition_file.h"

#include "common/documents/dictionaries.h"
#include "common/registry/index_properties.h"
#include "indexing/embedding/dict_writer.h"
#include "support/alerts/alert.h"
#include "support/files/file.h"

namespace quelvix {
namespace {

constexpr char kHeader[] = "%PDX-3.2";
constexpr char kForceRebuildKey[] = "ForceRebuild";
constexpr uint32_t kMinFreeSpace = 10'240;
constexpr uint16_t kWriteMode = kFileWrite | kFileCreate;

void WriteGlobals(ZamDoc objects) {
  const DictWriter definition = NewDict(objects, false, 8);
  const DictWriter options = NewDict(objects, true, 6);
  definition.PutString(kTitleKey, kEmbeddedIndexName);
  definition.PutString(kDescriptionKey, "Temporary Index File created for embedding in the PDF.");
  definition.Put(kOptionsKey, options.Object());
  definition.Put("Folders", NewDict(objects, true, 2).Object());
  definition.PutInteger(kWordFinderVersionKey, host::WordFinderVersion(kNewestWordFinderVersion));
  definition.PutBoolean(kForceRebuildKey, false);
  options.PutBoolean("ExcludeNumbers", false);
  options.PutBoolean("AddDocID", false);
  options.PutBoolean(kNoChangedDocumentsNoteKey, true);
  DictWriter(objects, host::RootObject(objects)).Put(kDefinitionKey, definition.Object());
}

void WriteAndClose(ZamDoc objects, CHXFile& file) {
  const ZamSaveParams params = {.size = sizeof params, .header = kHeader};
  host::WriteObjectFile(objects, file.get(), kZamSaveWhole | kZamSaveCollectGarbage, &params);
  if (const HXError error = file.close()) Raise(error);
}

std::string CurrentDateText() {
  const OwnedDate now(host::NewDate());
  host::SetDateToNow(now.get());
  return HostBlock<char>(host::CopyDateString(now.get(), kDateFormPdf)).get();
}

void RecordBuild(const DictWriter& definition, const CIndex::Counts& counts) {
  const std::string now = CurrentDateText();
  if (!definition.Has(kCreatedKey)) definition.PutString(kCreatedKey, now);
  definition.PutString(kLastUpdatedKey, now);

  const int32_t documents = counts.filesAdded - counts.documentsSkipped;
  definition.PutInteger(kDocumentCountKey, documents);
  definition.PutInteger(kAttachmentCountKey, counts.attachmentsIndexed);
  definition.PutInteger(kDummyWordsKey, counts.dummyWords);

  if (const std::optional<std::string> locale = GetStemmingLocaleString(); locale && documents) {
    definition.PutString(kStemmingLocaleKey, *locale);
  } else {
    definition.Remove(kStemmingLocaleKey);
  }
  definition.Remove(kForceRebuildKey);
}

void WriteCompletedCopy(const CHXPathName& definition, const CIndex::Counts& counts,
                        const CHXPathName& copy) {
  const OwnedObjectFile objects = CIndexProperties::OpenZamIndex(definition);
  if (!objects) Raise(kErrorBadDocument);
  const auto dict = Entry(host::RootObject(objects.get()), kDefinitionKey, kZamDict);
  if (!dict) Raise(kErrorWrongObjectType);

  RecordBuild(DictWriter(objects.get(), *dict), counts);
  ScopedFile file(copy, kWriteMode);
  WriteAndClose(objects.get(), file);
}

}  // namespace

bool CreatePDXFile(const CHXPathName& definition) {
  if (host::FreeSpace(definition.fileSys(), definition.get()) < kMinFreeSpace) {
    CAlert::Error(IDS_SAVEFAILED_DISK_FULL);
    return false;
  }
  const HXError error = Guarded([&] {
    ScopedFile file(definition, kWriteMode);
    const OwnedObjectFile objects(host::NewObjectFile());
    WriteGlobals(objects.get());
    WriteAndClose(objects.get(), file);
    definition.setMacTypeAndCreator(0, 0);
  });
  if (error) CAlert::Error(IDS_FILE_OPEN_FOR_WRITE_FAILED);
  return !error;
}

// The objects are read from the definition while they are written, so they go to a copy first.
bool CompletePDXFile(const CHXPathName& definition, const CIndex::Counts& counts) {
  CHXPathName copy;
  if (!copy.makeTemp()) return false;

  const bool completed = GuardedOr(false, [&] {
    WriteCompletedCopy(definition, counts, copy);
    ScopedFile source(copy, kFileRead);
    ScopedFile target(definition, kWriteMode);
    if (!source.copyFile(target) || target.close() != 0) return false;
    definition.setMacTypeAndCreator(0, 0);
    return true;
  });
  Guarded([&] { copy.rmFile(); });
  return completed;
}

}  // namespace quelvix
