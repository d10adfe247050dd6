#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/core/base/bytes.h"
#include "engine/core/io/file_window.h"
#include "engine/core/io/master_file.h"

namespace zephrel {

// Stored numbers are big-endian. An Offset is four zero bytes and a Long.
inline constexpr uint32_t kShortSize = 2;
inline constexpr uint32_t kLongSize = 4;
inline constexpr uint32_t kFloatSize = 4;
inline constexpr uint32_t kOffsetSize = 8;

inline constexpr uint32_t kDefaultBufferSize = 4096;

// For files that are written or read from front to back.
inline constexpr uint32_t kStreamingBufferSize = 65536;

// A buffered file with 32-bit positions. Several objects can share one open file as sub-files,
// each with a position and a buffer of its own; closing or opening one closes or opens them all.
// A file and its sub-files are used by one thread at a time.
class FileClassT {
 public:
  // A temporary file under the process-wide prefix or under a given one. Open(kCreate) makes it,
  // exclusively and private to the user. TemporaryFile also deletes it again.
  FileClassT();
  explicit FileClassT(TemporaryName name);

  explicit FileClassT(std::string name, uint32_t windowSize = kDefaultBufferSize);

  // A sub-file that starts at the other file's position and may outlive it.
  FileClassT(FileClassT& file, uint32_t windowSize);

  ~FileClassT();
  FileClassT(const FileClassT&) = delete;
  FileClassT& operator=(const FileClassT&) = delete;

  // Does nothing to a file that is open. A file that was never shared starts at position 0;
  // sub-files go on where they were.
  bool Open(OpenMode mode);
  bool Close();
  bool Exists() const { return master_.Exists(); }
  bool Delete();
  // Closes the file and renames it on disk. The object keeps its old name.
  bool Rename(const std::string& newName);
  bool IsOpen() const { return master_.IsOpen(); }
  bool IsReadOnly() const { return master_.IsReadOnly(); }
  const std::string& Name() const { return master_.Name(); }
  // 0 when the file cannot be measured.
  uint32_t GetLength();
  bool Truncate(uint32_t length);
  bool Flush() { return IsOpen() && window_.Flush(); }
  bool SetBuff(uint32_t size) { return IsOpen() && window_.Resize(size); }
  static constexpr uint32_t BlockSize() { return 2048; }

  uint32_t GetPosition() const { return IsOpen() ? window_.Position() : 0; }
  bool Seek(uint32_t offset) { return IsOpen() && window_.Seek(offset); }
  bool SeekBeginning() { return Seek(0); }
  bool SeekEnd();

  // True only when all the bytes were read.
  bool Read(void* buffer, uint32_t count) {
    return IsOpen() && window_.Read(static_cast<uint8_t*>(buffer), count) == count;
  }
  // Reads up to `count` items and answers the number of whole ones.
  uint32_t ReadN(void* buffer, uint32_t size, uint32_t count);
  // Reads past the buffer and leaves the position alone. The count is short only at the end.
  std::optional<uint32_t> ReadAt(uint32_t offset, std::span<uint8_t> buffer);
  bool ReadLong(uint32_t& value) { return ReadNumber(value); }
  bool ReadShort(uint16_t& value) { return ReadNumber(value); }
  bool ReadFloat(float& value);
  bool ReadOffset(uint32_t& value);
  // A sub-file does not tell its end from a failure.
  enum class CharResult { kEnd = -1, kFailed = 0, kRead = 1 };
  CharResult GetCh(uint8_t& byte);

  bool Write(const void* bytes, uint32_t count) {
    return IsOpen() && window_.Write(static_cast<const uint8_t*>(bytes), count);
  }
  bool Write(ByteView bytes) { return Write(bytes.data(), static_cast<uint32_t>(bytes.size())); }
  bool WriteLong(uint32_t value) { return WriteNumber(value); }
  bool WriteShort(uint16_t value) { return WriteNumber(value); }
  bool WriteFloat(float value) { return WriteNumber(std::bit_cast<uint32_t>(value)); }
  bool WriteOffset(uint32_t value) { return WriteNumber(uint64_t{value}); }
  bool PutCh(uint8_t byte) { return Write(&byte, 1); }

  // Copy bytes of the source, which may be this file, to this file's position. CopyAll copies up to
  // the source's end and raises the progress word, when there is one, to `end`.
  bool Copy(FileClassT& source, uint32_t offset, uint32_t length);
  bool CopyAll(FileClassT& source, uint32_t offset, uint32_t* progress = nullptr, uint32_t end = 0);

  // The block cache, which a file shares with its sub-files. A block is null when it cannot be
  // read. It stays valid until the next call on the cache, or until the file is written or opened.
  void AddBuffers(int count) { master_.Cache().AddBuffers(count); }
  void ReduceBuffers(uint32_t count) { master_.Cache().ReduceBuffers(count); }
  void RemoveLastBuffer() { master_.Cache().RemoveLastBuffer(); }
  const uint8_t* GetBuffer(uint32_t offset, uint32_t size);
  // The same for one of `pageCount` pages that start at `base`. A missing page is read together
  // with its neighbours, and `readAhead` falls by the number of pages that this adds.
  const uint8_t* GetBuffer(uint32_t base, uint32_t pageCount, uint32_t& readAhead, uint32_t offset,
                           uint32_t size);

 private:
  struct Family;

  FileClassT(std::shared_ptr<Family> family, uint32_t windowSize, uint32_t position);

  template <typename T>
  bool ReadNumber(T& value) {
    T stored;
    if (!Read(&stored, sizeof stored)) return false;
    value = SwapBigEndian(stored);
    return true;
  }

  template <typename T>
  bool WriteNumber(T value) {
    const T stored = SwapBigEndian(value);
    return Write(&stored, sizeof stored);
  }

  std::shared_ptr<Family> family_;
  MasterFile& master_;
  FileClassBufferT window_;
  std::list<FileClassBufferT*>::iterator placeInFamily_;
};

}  // namespace zephrel
