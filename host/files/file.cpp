#include "host/files/file.h"

#include <cerrno>
#include <utility>

#include "host/core/errors.h"
#include "host/core/tables.h"
#include "host/files/path.h"

HXFileRec::HXFileRec(std::unique_ptr<HXPathNameRec> filePath) : path(std::move(filePath)) {}

HXFileRec::~HXFileRec() = default;

size_t HXFileRec::WriteAt(int64_t /*offset*/, std::span<const char> /*bytes*/) { return 0; }

void HXFileRec::Resize(int64_t /*size*/) { plenavo::RaiseFileError(EROFS); }

HXError HXFileRec::CheckWritable() const { return plenavo::FileError(EROFS); }

namespace plenavo {
namespace {

int32_t Narrow(int64_t offset) {
  if (!std::in_range<int32_t>(offset)) RaiseFileError(EOVERFLOW);
  return static_cast<int32_t>(offset);
}

size_t NonNegative(int32_t value) {
  if (value < 0) Raise(kErrorBadParameter, "negative size or position");
  return value;
}

int32_t Advance(HXFile file, size_t count) {
  file->position += static_cast<int64_t>(count);
  return static_cast<int32_t>(count);
}

HXError OpenFile(HXFileSys /*fileSys*/, HXPathName path, uint16_t mode, HXFile* file) {
  *file = nullptr;
  if (!path) return FileError(ENOENT);
  const auto error = Try([&] { *file = path->Open(mode).release(); });
  return error ? error->code : 0;
}

}  // namespace

void ProvideFileCalls() {
  Provide(host::OpenFile, OpenFile);
  Provide(host::CloseFile, [](HXFile file) {
    delete file;
    return HXError{0};
  });
  Provide(host::CheckFileAccess,
          [](HXFile file, uint16_t mode) { return mode & kFileWrite ? file->CheckWritable() : 0; });
  Provide(host::FileFlags, [](HXFile) { return uint32_t{0}; });
  Provide(host::MakePathOfFile, [](HXFile file) { return file->path->Clone().release(); });
  Provide(host::FileSysOfFile, [](HXFile file) { return file->path->FileSys(); });
  Provide(host::SetFilePosition, [](HXFile file, int32_t position) {
    file->position = static_cast<int64_t>(NonNegative(position));
  });
  Provide(host::FilePosition, [](HXFile file) { return Narrow(file->position); });
  Provide(host::SetFileSize, [](HXFile file, int32_t size) { file->Resize(size); });
  Provide(host::FileSize, [](HXFile file) { return Narrow(file->Size()); });
  Provide(host::ReadFile, [](HXFile file, char* buffer, int32_t count) {
    return Advance(file, file->ReadAt(file->position, {buffer, NonNegative(count)}));
  });
  Provide(host::WriteFile, [](HXFile file, const char* bytes, int32_t count) {
    return Advance(file, file->WriteAt(file->position, {bytes, NonNegative(count)}));
  });
  Provide(host::FlushFile, [](HXFile file) { file->Flush(); });
}

}  // namespace plenavo
