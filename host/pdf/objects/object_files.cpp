/*
 * Opens, makes, writes and closes files of PDF objects that stand outside any document, and
 * registers the functions for this with the host. Opening and making both wrap a PdfFile in a
 * ZamDocRec on the heap, which the other calls take and Close deletes. Handles to the root and
 * encryption objects are lent by that record, so they end with it.
 */
#include "host/pdf/objects/object_files.h"

#include <cerrno>

#include "host/core/errors.h"
#include "host/core/tables.h"
#include "host/pdf/objects/object_store.h"
#include "host/pdf/syntax/memory_file.h"

namespace plenavo {
namespace {

constexpr int64_t kLargestObjectFile = int64_t{256} << 20;

// The file is read whole, so its owner is free to write it anew while it is open.
std::string ReadAsPdf(const Path& path, std::string_view headerPrefix) {
  const std::unique_ptr<HXFileRec> file = path.Open(kFileRead);
  // The size is checked before the buffer is made, so a file over 256 MiB costs no memory.
  if (file->Size() > kLargestObjectFile) RaiseFileError(EFBIG);
  std::string bytes(static_cast<size_t>(file->Size()), '\0');
  // A read may come up short; cutting the string to the count leaves no padding zeros at its end.
  bytes.resize(file->ReadAt(0, bytes));
  if (!bytes.starts_with(headerPrefix)) Raise(kErrorBadDocument, "not the expected kind of file");
  // MuPDF takes any other header for damage.
  return bytes.replace(0, kPdfHeaderPrefix.size(), kPdfHeaderPrefix);
}

ZamDoc Open(const ZamOpenParams* params) {
  if (!params->path) RaiseFileError(ENOENT);
  std::string bytes =
      ReadAsPdf(*params->path, params->headerPrefix ? params->headerPrefix : kPdfHeaderPrefix);
  auto file = std::make_shared<PdfFile>(std::make_unique<MemoryFile>(
      *params->path, [bytes = std::move(bytes)]() mutable { return std::move(bytes); }));
  if (file->WasRepaired() && !(params->flags & kZamOpenRepair))
    Raise(kErrorBadDocument, kDamagedPdf);
  return new ZamDocRec(std::move(file));
}

ZamDoc New() {
  auto file = std::make_shared<PdfFile>();
  const PdfObject root = file->Root();
  for (const char* key : {"Type", "Pages"}) root.Remove(key);
  return new ZamDocRec(std::move(file));
}

void Close(ZamDoc store) {
  // Null passes the check, and deleting it does nothing.
  if (store && store->document) Raise(kErrorBadParameter, "these objects belong to a document");
  delete store;
}

// There is nothing in the target to append to, so it is always written whole.
void Write(ZamDoc store, HXFile file, uint32_t /*flags*/, const ZamSaveParams* params) {
  file->position = 0;
  const auto append = [file](std::string_view bytes) {
    if (file->WriteAt(file->position, bytes) != bytes.size()) RaiseFileError(ENOSPC);
    file->position += std::ssize(bytes);
  };
  store->File()->WriteWhole(append, params && params->header ? params->header : "");
  // The position now equals the length written, so a file of 900 bytes overwritten with 600 loses
  // its old last 300.
  file->Resize(file->position);
}

}  // namespace

void ProvideObjectFileCalls() {
  Provide(host::OpenObjectFile, Open);
  Provide(host::NewObjectFile, New);
  Provide(host::CloseObjectFile, Close);
  Provide(host::WriteObjectFile, Write);
  Provide(host::RootObject, [](ZamDoc store) { return store->Lend(store->File()->Root()); });
  Provide(host::EncryptionObject,
          [](ZamDoc store) { return store->Lend(store->File()->Trailer()["Encrypt"]); });
}

}  // namespace plenavo
