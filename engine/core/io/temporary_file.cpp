/*
 * Creates files whose owning pointer deletes them from disk. Until the open succeeds a plain
 * unique_ptr holds the object, so a failed open frees it without calling Delete on whatever has
 * that name.
 */
#include "engine/core/io/temporary_file.h"

#include "engine/core/base/status_error.h"
#include "engine/zephrel.h"

namespace zephrel {
namespace {

TemporaryFile Create(std::unique_ptr<FileClassT> file) {
  if (!file->Open(OpenMode::kCreate)) return nullptr;
  file->SetBuff(kStreamingBufferSize);
  return TemporaryFile(file.release());
}

}  // namespace

void DeleteFromDisk::operator()(FileClassT* file) const {
  std::unique_ptr<FileClassT>(file)->Delete();
}

TemporaryFile CreateTemporaryFile() { return Create(std::make_unique<FileClassT>()); }

TemporaryFile CreateTemporaryFile(TemporaryName name) {
  return Create(std::make_unique<FileClassT>(std::move(name)));
}

TemporaryFile CreateTemporaryFile(const std::string& path) {
  return Create(std::make_unique<FileClassT>(path));
}

TemporaryFile RequireTemporaryFile() {
  TemporaryFile file = CreateTemporaryFile();
  Require(file != nullptr, kIxCannotOpen);
  return file;
}

bool Discard(TemporaryFile& file) {
  if (!file) return true;
  // On failure the caller still owns the file, and its deleter will try again. On success Keep
  // strips that deleter, so Delete does not run twice.
  if (!file->Delete()) return false;
  Keep(std::move(file));
  return true;
}

}  // namespace zephrel
