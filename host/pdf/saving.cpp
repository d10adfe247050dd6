#include "host/pdf/saving.h"

#include <cerrno>
#include <random>

#include "host/core/errors.h"
#include "host/core/notifications.h"
#include "host/core/tables.h"
#include "host/files/replace_file.h"
#include "host/pdf/attachments/attachment_path.h"

namespace plenavo {
namespace {

constexpr size_t kIdSize = 16;
constexpr char kChangedElsewhere[] = "changed by another program";

struct WillSaveHandler {
  ZamWillSaveProc procedure = nullptr;
  void* data = nullptr;
};
WillSaveHandler gWillSaveHandler;

void CheckSavable(const Document& document) {
  if (!document.FilePath()) Raise(kErrorBadParameter, "the document has no file");
  if (const AttachmentPath* const path = AttachmentPath::From(document.FilePath())) {
    if (!FindOpenDocument(path->Carrier())) Raise(kErrorGeneral, "its document is not open");
    return;
  }
  if (!document.IsFileUnchanged()) Raise(kErrorGeneral, kChangedElsewhere);
  if (const HXError error = document.File().Source()->CheckWritable()) {
    Raise(error, "the file cannot be written");
  }
}

void AnnounceSave(Document& document, uint32_t flags) {
  Notify(host::kDocumentWillSave, &document);
  host::CustomWillSaveRec record{sizeof record, flags, &document};
  CallNamedProcs(host::kCustomWillSave, &record);
}

// Changes cannot be appended to a file whose tables of objects are broken. One that mixes tables
// and streams is not broken, whatever MuPDF's own test says: an update takes the form of the
// section that it follows.
bool MayAppend(const Document& document) {
  return !(document.Flags() & (kDocNeedsWholeSave | kDocWasRepaired));
}

bool MustSaveWhole(const Document& document, uint32_t flags) {
  return (flags & kSaveWhole) || !MayAppend(document);
}

PdfObject RandomId() {
  std::random_device random;
  std::string bytes(kIdSize, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return PdfObject::NewString(bytes);
}

PdfObject NextIdentifier(const PdfFile& file) {
  const PdfObject modification = RandomId();
  PdfObject permanent = file.Trailer()["ID"].At(kPermanentId);
  // The key of an encrypted file depends on the first element, even on its absence.
  if (permanent.Bytes().empty()) {
    permanent = file.get()->crypt ? PdfObject::NewString("") : modification;
  }
  PdfObject identifier = PdfObject::Adopt(Mu(pdf_new_array, file.get(), 2));
  for (const PdfObject& element : {permanent, modification}) {
    Mu(pdf_array_push, identifier.get(), element.get());
  }
  return identifier;
}

// Whether the file is written anew whatever damage shows while it is saved: as the caller asked,
// as its state asked before the save, or as its carrier holds it.
bool IsWrittenAnew(const Document& document, uint32_t flags) {
  return ((flags & kSaveWhole) && !(flags & kSaveCollectGarbage)) ||
         (document.Flags() & kDocNeedsWholeSave) || AttachmentPath::From(document.FilePath());
}

// Damage that first shows while a file is saved, as the objects of an update are read, leaves
// nothing to append to, and writing the file anew in its place would take away what the caller
// meant to keep: another program's revisions, and the signatures over them.
void CheckNoLateDamage(const Document& document, uint32_t flags, bool wasDamaged) {
  if (!wasDamaged && document.File().WasRepaired() && !IsWrittenAnew(document, flags)) {
    Raise(kErrorBadDocument, kDamagedPdf);
  }
}

// Collecting garbage cuts off the file's last update only where the host wrote it and the file
// still ends in it as written, and writes one in its place; otherwise it appends, and what is no
// longer used stays in the file, unreferenced. What another program wrote stays byte for byte. A
// file that must be written anew, or that goes into a carrier, is written whole. A file that was
// damaged when the save began is written whole too; one whose damage shows later is not written.
void WriteContents(const Document& document, uint32_t flags, bool wasDamaged,
                   const PdfFile::Sink& sink) {
  const PdfFile& file = document.File();
  if (!MustSaveWhole(document, flags)) {
    file.WriteUpdated(sink);
  } else if (IsWrittenAnew(document, flags) || !MayAppend(document)) {
    file.WriteWhole(sink);
  } else if (!file.WriteInPlaceOfOwnUpdate(sink)) {
    file.WriteUpdated(sink);
  }
  CheckNoLateDamage(document, flags, wasDamaged);
}

void StoreInCarrier(const AttachmentPath& path, std::string_view bytes) {
  const DocumentRef carrier = OpenDocument(path.Carrier());
  const PdfObject stream = EmbeddedFileOf(carrier->Attachments().FileSpecAt(path.Place()));
  if (!stream) RaiseFileError(ENOENT);
  ++carrier->Objects().revision;
  carrier->AddFlags(kDocNeedsSave | kDocIsModified);
  carrier->File().ReplaceStream(stream, bytes);
  if (const PdfObject parameters = stream["Params"]; parameters.IsDict()) {
    parameters.Put("Size", PdfObject::Adopt(Mu(pdf_new_int, std::ssize(bytes))));
    parameters.Remove("CheckSum");
  }
}

void Write(const Document& document, uint32_t flags, bool wasDamaged) {
  if (const AttachmentPath* const path = AttachmentPath::From(document.FilePath())) {
    std::string contents;
    WriteContents(document, flags, wasDamaged, [&](std::string_view bytes) { contents += bytes; });
    return StoreInCarrier(*path, contents);
  }
  // Writing a large file takes long enough for another program to change it meanwhile.
  const auto checkOld = [&](const std::filesystem::path& old) {
    if (!document.HoldsWhatWasRead(old)) Raise(kErrorGeneral, kChangedElsewhere);
  };
  ReplaceFile(
      *document.FilePath()->Local(),
      [&](int file) {
        WriteContents(document, flags, wasDamaged,
                      [file](std::string_view bytes) { WriteAll(file, bytes); });
      },
      checkOld);
}

void Save(PDDoc handle, uint32_t flags) {
  const DocumentRef document = Retain(handle);
  CheckSavable(*document);
  const bool wasDamaged = document->File().WasRepaired();
  AnnounceSave(*document, flags);

  const PdfFile& file = document->File();
  ++document->Objects().revision;
  // MuPDF appends nothing, not even a new identifier, unless an object has changed.
  Mu(pdf_xref_ensure_incremental_object, file.get(), file.Root().Number());
  const PdfObject oldIdentifier = file.Trailer()["ID"];
  file.Trailer().Put("ID", NextIdentifier(file));

  const auto error = Try([&] {
    const auto [procedure, data] = gWillSaveHandler;
    if (procedure) procedure(&document->Objects(), kZamStageBeforeWriting, data);
    Write(*document, flags, wasDamaged);
  });
  if (error) {
    file.Trailer().Put("ID", oldIdentifier);
    Raise(error->code, error->what());
  }
  document->Reload();
}

}  // namespace

void ProvideSavingCalls() {
  gWillSaveHandler = {};
  Provide(host::SaveDocument, Save);
  Provide(host::SetWillSaveHandler, [](ZamWillSaveProc procedure, int32_t, void* data) {
    gWillSaveHandler = {procedure, data};
  });
}

}  // namespace plenavo
