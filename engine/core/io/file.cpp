/*
 * Routes each object's transfers through its own window to a master file that a family of objects
 * shares. Reading, writing and seeking work on the window, while ReadAt and the block lookups
 * first flush it and then go to the master, so they see this object's waiting bytes. Opening,
 * closing and deleting walk the family's list of windows, because each may hold bytes or a
 * position that the change affects. The family lives until its last object goes.
 */
#include "engine/core/io/file.h"

#include <algorithm>
#include <limits>

#include "engine/core/base/progress.h"
#include "engine/core/io/temporary_names.h"

namespace zephrel {

// A master file and the windows of all the objects that share it.
struct FileClassT::Family {
  template <typename Name>
  explicit Family(Name name) : master(std::move(name)) {}

  MasterFile master;
  std::list<FileClassBufferT*> windows;
  // Set by the first sub-file and never cleared, so a file keeps its shared behaviour after the
  // others are gone.
  bool shared = false;
};

FileClassT::FileClassT() : FileClassT(TemporaryName{TemporaryPrefix()}) {}

FileClassT::FileClassT(TemporaryName name)
    : FileClassT(std::make_shared<Family>(std::move(name)), kDefaultBufferSize, 0) {}

FileClassT::FileClassT(std::string name, uint32_t windowSize)
    : FileClassT(std::make_shared<Family>(std::move(name)), windowSize, 0) {}

FileClassT::FileClassT(FileClassT& file, uint32_t windowSize)
    : FileClassT(file.family_, windowSize, file.window_.Position()) {
  family_->shared = true;
  file.window_.Flush();
}

// The list holds the window's address, which stays fixed because objects are not copied; the
// destructor takes it out again.
FileClassT::FileClassT(std::shared_ptr<Family> family, uint32_t windowSize, uint32_t position)
    : family_(std::move(family)),
      master_(family_->master),
      window_(master_, windowSize, position),
      placeInFamily_(family_->windows.insert(family_->windows.end(), &window_)) {}

FileClassT::~FileClassT() {
  window_.Flush();
  family_->windows.erase(placeInFamily_);
}

bool FileClassT::Open(OpenMode mode) {
  if (IsOpen()) return true;
  for (FileClassBufferT* window : family_->windows) {
    window->Restart(family_->shared ? window->Position() : 0);
    window->ForgetLoss();
  }
  return master_.Open(mode);
}

bool FileClassT::Close() {
  bool flushed = true;
  // The `&=` evaluates both sides, so the remaining windows are flushed even after one fails.
  for (FileClassBufferT* window : family_->windows) flushed &= window->Flush();
  return master_.Close() && flushed;
}

bool FileClassT::Delete() {
  // Restarting drops bytes that wait to be written, which would otherwise go to a file about to be
  // removed, and keeps the positions.
  for (FileClassBufferT* window : family_->windows) window->Restart(window->Position());
  master_.Close();
  return master_.Remove();
}

bool FileClassT::Rename(const std::string& newName) { return Close() && master_.Rename(newName); }

uint32_t FileClassT::GetLength() {
  // Waiting bytes may reach past the end on disk: 100 bytes there and a writing window at 130 give
  // 130.
  return std::max(master_.Length().value_or(0),
                  window_.HoldsWrittenBytes() ? window_.Position() : 0);
}

bool FileClassT::SeekEnd() {
  const std::optional<uint32_t> length = Flush() ? master_.Length() : std::nullopt;
  return length && Seek(*length);
}

bool FileClassT::Truncate(uint32_t length) {
  if (!Flush()) return false;
  // Bytes read earlier may lie beyond the new end, so the window lets go of them.
  window_.Restart(window_.Position());
  return master_.Truncate(length);
}

uint32_t FileClassT::ReadN(void* buffer, uint32_t size, uint32_t count) {
  const uint64_t bytes = uint64_t{size} * count;
  // The product is checked in 64 bits, so the 32-bit one below can't wrap; a zero size also stops
  // here, before the division.
  if (!IsOpen() || bytes == 0 || bytes > std::numeric_limits<uint32_t>::max()) return 0;
  return window_.Read(static_cast<uint8_t*>(buffer), size * count).value_or(0) / size;
}

std::optional<uint32_t> FileClassT::ReadAt(uint32_t offset, std::span<uint8_t> buffer) {
  if (!Flush()) return std::nullopt;
  return master_.Read(offset, buffer);
}

bool FileClassT::ReadFloat(float& value) {
  uint32_t bits = 0;
  if (!ReadNumber(bits)) return false;
  value = std::bit_cast<float>(bits);
  return true;
}

bool FileClassT::ReadOffset(uint32_t& value) {
  uint64_t wide = 0;
  if (!ReadNumber(wide)) return false;
  value = static_cast<uint32_t>(wide);
  return true;
}

FileClassT::CharResult FileClassT::GetCh(uint8_t& byte) {
  const auto count = IsOpen() ? window_.Read(&byte, 1) : std::nullopt;
  if (!count) return CharResult::kFailed;
  if (*count == 0) return family_->shared ? CharResult::kFailed : CharResult::kEnd;
  return CharResult::kRead;
}

bool FileClassT::Copy(FileClassT& source, uint32_t offset, uint32_t length) {
  const auto buffer =
      std::make_unique_for_overwrite<uint8_t[]>(std::min(length, kStreamingBufferSize));
  for (uint32_t done = 0; done < length;) {
    const uint32_t count = std::min(length - done, kStreamingBufferSize);
    const std::span piece(buffer.get(), count);
    if (source.ReadAt(offset + done, piece) != count || !Write(piece)) return false;
    done += count;
  }
  return true;
}

bool FileClassT::CopyAll(FileClassT& source, uint32_t offset, uint32_t* progress, uint32_t end) {
  const Progress meter(progress, end);
  const uint32_t total = progress ? source.GetLength() - offset : 0;
  const auto buffer = std::make_unique_for_overwrite<uint8_t[]>(kStreamingBufferSize);
  for (uint32_t done = 0;;) {
    const auto count = source.ReadAt(offset + done, {buffer.get(), kStreamingBufferSize});
    if (!count || !Write(buffer.get(), *count)) return false;
    // A short piece marks the end. A source of exactly 131072 bytes takes two full pieces and a
    // third, empty one.
    if (*count < kStreamingBufferSize) break;
    done += *count;
    meter.Report(done, total);
  }
  meter.Finish();
  return true;
}

const uint8_t* FileClassT::GetBuffer(uint32_t offset, uint32_t size) {
  return Flush() ? master_.Cache().GetBuffer(offset, size) : nullptr;
}

const uint8_t* FileClassT::GetBuffer(uint32_t base, uint32_t pageCount, uint32_t& readAhead,
                                     uint32_t offset, uint32_t size) {
  return Flush() ? master_.Cache().GetBuffer(base, pageCount, readAhead, offset, size) : nullptr;
}

}  // namespace zephrel
