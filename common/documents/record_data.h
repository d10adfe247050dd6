// Writes and reads the stored data of an index record as a sequence of bytes and big-endian
// numbers. Nothing marks a field's type or length. Every operation answers whether it succeeded.

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/zephrel.h"

namespace quelvix {

// Writes the data of an indexer's current record. Once a write has failed, all later ones do.
class CRecordData {
 public:
  explicit CRecordData(IndexerT* indexer) : indexer_(indexer) {}

  // The first engine error, or 0.
  int32_t Status() const { return status_; }

  bool WriteData(std::span<const uint8_t> bytes);
  bool WriteBlob(std::span<const uint8_t> bytes) { return WriteData(bytes); }
  bool WriteBuf(std::string_view bytes);
  bool WriteChar(char value);
  bool WriteHXUns16(uint16_t value);
  bool WriteHXUns32(uint32_t value);
  // These two write nothing, and answer false, for an empty array.
  bool WriteHXUns16Array(std::span<const uint16_t> values);
  bool WriteHXUns32Array(std::span<const uint32_t> values);
  // A 32-bit length and that many bytes.
  bool WriteText(std::string_view text);

 private:
  IndexerT* indexer_;
  bool started_ = false;
  int32_t status_ = kIxOk;
};

using CWriteRecordData = CRecordData;

// Reads the data of one record. A count is checked against the bytes that are left before it sizes
// anything, so that a crafted record costs no more memory than it is long.
class CReadRecordData {
 public:
  // Needs a retrieval session. A record that cannot be retrieved reads as an empty one.
  CReadRecordData(IndexManagerT* manager, uint32_t record);
  explicit CReadRecordData(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}

  // What has not been read yet.
  std::span<const uint8_t> Rest() const { return std::span(bytes_).subspan(position_); }

  bool ReadData(std::span<uint8_t> buffer);
  bool ReadBlob(std::span<uint8_t> buffer) { return ReadData(buffer); }
  bool ReadBuf(std::string& text, uint32_t length);
  bool ReadChar(char& value);
  bool ReadHXUns16(uint16_t& value);
  bool ReadHXUns32(uint32_t& value);
  // These two answer false for a count of 0.
  bool ReadHXUns16Array(std::vector<uint16_t>& values, uint32_t count);
  bool ReadHXUns32Array(std::vector<uint32_t>& values, uint32_t count);

 private:
  // Asking for too much uses up what is left.
  std::optional<std::span<const uint8_t>> Take(size_t length);
  template <typename Number>
  bool ReadNumber(Number& value);
  template <typename Number>
  bool ReadArray(std::vector<Number>& values, uint32_t count);

  std::vector<uint8_t> bytes_;
  size_t position_ = 0;
};

}  // namespace quelvix
