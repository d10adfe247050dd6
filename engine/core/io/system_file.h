#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <string>

#include "engine/core/base/bytes.h"

namespace zephrel {

// The process-wide tables in which open files are entered so that they can be closed by force.
enum class FileTable { kOpenFiles, kTemporaryFiles };

// An open file of the system, read and written by position and without a buffer. One thread uses
// it, but any thread may close it by force; every operation fails from then on.
class SystemFile {
 public:
  SystemFile() = default;
  ~SystemFile() { Close(); }
  SystemFile(const SystemFile&) = delete;
  SystemFile& operator=(const SystemFile&) = delete;

  // Takes the flags and permissions of open(2) and leaves its errno.
  bool Open(const std::string& path, int flags, unsigned permissions, FileTable table);
  bool Close();
  bool IsOpen() const { return descriptor_.load(std::memory_order_relaxed) != kClosed; }

  // The number of bytes read, which is short only at the end of the file.
  std::optional<uint32_t> Read(uint32_t offset, std::span<uint8_t> buffer);
  bool Write(uint32_t offset, ByteView bytes);
  bool Truncate(uint32_t length);
  std::optional<uint64_t> Length();

  // Both empty the table. Only the first closes the files that were in it.
  static void CloseAll(FileTable table);
  static void ForgetAll(FileTable table);

 private:
  static constexpr int kClosed = -1;

  bool CloseDescriptor();

  // Held around every use of the descriptor, so that a forced close cannot free its number for
  // another file in the middle of a transfer.
  std::mutex mutex_;
  std::atomic<int> descriptor_ = kClosed;
  std::optional<FileTable> table_;
};

void FileClassT_ForceCloseOfAllTemporaryFiles();
void FileClassT_ForceCloseOfAllOpenFiles();

// Forgets table entries without closing their files: 1 the open files, 2 the temporary files, 0 or
// 3 both.
void FileClassT_ResetOpenFileTables(int which);

}  // namespace zephrel
