#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "engine/core/io/master_file.h"

namespace zephrel {

// A position in a master file with a buffer around it, which holds bytes that were read, bytes
// that wait to be written, or nothing. The buffer is made on first use, and a transfer that is at
// least as large goes past it.
class FileClassBufferT {
 public:
  FileClassBufferT(MasterFile& master, uint32_t size, uint32_t position)
      : master_(master), size_(size), start_(position) {}

  uint32_t Position() const { return start_ + offset_; }
  bool HoldsWrittenBytes() const { return room_ != 0; }

  // The number of bytes read, which is short only at the end of the file.
  std::optional<uint32_t> Read(uint8_t* buffer, uint32_t count) {
    if (uint64_t{offset_} + count >= valid_) return ReadAndRefill({buffer, count});
    std::copy_n(&data_[offset_], count, buffer);
    offset_ += count;
    return count;
  }

  // Fails when the bytes would end beyond the last 32-bit position.
  bool Write(const uint8_t* bytes, uint32_t count) {
    if (uint64_t{offset_} + count >= room_) return FlushAndWrite({bytes, count});
    std::copy_n(bytes, count, &data_[offset_]);
    offset_ += count;
    return true;
  }

  bool Seek(uint32_t position);
  bool Resize(uint32_t size);

  // Writes out what waits to be written. Once any bytes could not be written the file has a gap, so
  // every later write and flush fails too, until the loss is forgotten.
  bool Flush();
  void ForgetLoss() { lost_ = false; }

  // Forgets the buffer's contents and stands at the position.
  void Restart(uint32_t position);

 private:
  std::optional<uint32_t> ReadAndRefill(std::span<uint8_t> buffer);
  uint32_t TakeValidBytes(std::span<uint8_t> buffer);
  bool FlushAndWrite(ByteView bytes);
  bool WriteOut(ByteView bytes);
  uint8_t* Data();

  MasterFile& master_;
  std::unique_ptr<uint8_t[]> data_;
  uint32_t size_;
  uint32_t start_;       // The file offset of the buffer's first byte.
  uint32_t offset_ = 0;  // The next byte inside the buffer.
  uint32_t valid_ = 0;   // While reading, the bytes that were read; else 0.
  uint32_t room_ = 0;    // While writing, the bytes that the buffer may take; else 0.
  bool lost_ = false;
};

}  // namespace zephrel
