/*
 * Writes and reads the data of an index record as one run of bytes, with numbers in big-endian
 * order whatever the machine uses. The writer hands each piece to the indexer at once and refuses
 * more after an error. The reader fetches the whole record in its constructor and then deals it
 * out from front to back through Take. Nothing in the bytes tells their type, so reads must follow
 * the order and sizes of the writes.
 */
#include "common/documents/record_data.h"

#include <algorithm>

namespace quelvix {
namespace {

// A record is fetched in pieces, because the length that its index claims for it may be false.
constexpr uint32_t kFirstPieceBytes = 16 * 1024;
constexpr uint32_t kMaxPieceBytes = 1024 * 1024;

template <typename Number>
std::vector<uint8_t> ToBigEndian(std::span<const Number> values) {
  std::vector<uint8_t> bytes(values.size_bytes());
  uint8_t* next = bytes.data();
  for (const Number value : values) {
    // Counts down from the highest byte: for the 16-bit value 0x1234 the shifts are 8 and 0, which
    // gives 12 34.
    for (size_t i = sizeof(Number); i-- > 0;) *next++ = static_cast<uint8_t>(value >> (8 * i));
  }
  return bytes;
}

template <typename Number>
Number FromBigEndian(const uint8_t* bytes) {
  uint32_t value = 0;
  // Each step moves the earlier bytes up: 12 34 becomes 0x12, then 0x1234. The 32-bit sum limits
  // Number to four bytes.
  for (size_t i = 0; i < sizeof(Number); ++i) value = value << 8 | bytes[i];
  return static_cast<Number>(value);
}

}  // namespace

bool CRecordData::WriteData(std::span<const uint8_t> bytes) {
  if (status_ < 0) return false;
  // Leaves `started_` alone, so the first piece with content still goes through ixStoreRecordData.
  if (bytes.empty()) return true;
  const auto store = started_ ? ixStoreMoreRecordData : ixStoreRecordData;
  store(indexer_, bytes.data(), static_cast<uint32_t>(bytes.size()), &status_);
  started_ = true;
  return status_ >= 0;
}

bool CRecordData::WriteBuf(std::string_view bytes) {
  return WriteData({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
}

bool CRecordData::WriteChar(char value) { return WriteBuf({&value, 1}); }

bool CRecordData::WriteHXUns16(uint16_t value) { return WriteHXUns16Array({&value, 1}); }

bool CRecordData::WriteHXUns32(uint32_t value) { return WriteHXUns32Array({&value, 1}); }

bool CRecordData::WriteHXUns16Array(std::span<const uint16_t> values) {
  // An empty array answers false, unlike empty bytes in WriteData, but leaves the status as it
  // was, so later writes can succeed.
  return !values.empty() && WriteData(ToBigEndian(values));
}

bool CRecordData::WriteHXUns32Array(std::span<const uint32_t> values) {
  return !values.empty() && WriteData(ToBigEndian(values));
}

bool CRecordData::WriteText(std::string_view text) {
  // The length goes first so that a reader knows how much to take: "abc" becomes 00 00 00 03 61 62
  // 63, and an empty text four zero bytes.
  return WriteHXUns32(static_cast<uint32_t>(text.size())) && WriteBuf(text);
}

CReadRecordData::CReadRecordData(IndexManagerT* manager, uint32_t record) {
  ZephrelDataCursorT cursor = {};
  for (uint32_t piece = kFirstPieceBytes;; piece = std::min(2 * piece, kMaxPieceBytes)) {
    const size_t start = bytes_.size();
    bytes_.resize(start + piece);
    uint32_t length = 0;
    int32_t status = kIxOk;
    if (start == 0) {
      ixRetrieveRecordData(manager, bytes_.data(), piece, &length, record, &cursor, &status);
    } else {
      ixRetrieveMoreRecordData(manager, &bytes_[start], piece, &length, &cursor, &status);
    }
    // Cuts the buffer to what arrived. An error also drops the earlier pieces, so that no partial
    // record is read as a whole one.
    bytes_.resize(status < 0 ? 0 : start + length);
    // A piece that is not full is the last. A record of 40 KB fills the first 16 KB, then brings
    // 24 KB of the 32 KB asked for, and the loop ends.
    if (status < 0 || length < piece || cursor.end) return;
  }
}

std::optional<std::span<const uint8_t>> CReadRecordData::Take(size_t length) {
  const std::span<const uint8_t> rest = Rest();
  // A read that asks for too much uses up the rest. With 3 bytes left ReadHXUns32 fails, and so
  // does a ReadChar after it, instead of taking a byte from the middle of a number.
  position_ += std::min(length, rest.size());
  if (length > rest.size()) return std::nullopt;
  return rest.first(length);
}

template <typename Number>
bool CReadRecordData::ReadNumber(Number& value) {
  const auto bytes = Take(sizeof(Number));
  if (bytes) value = FromBigEndian<Number>(bytes->data());
  return bytes.has_value();
}

template <typename Number>
bool CReadRecordData::ReadArray(std::vector<Number>& values, uint32_t count) {
  const auto bytes = Take(count * sizeof(Number));
  // The count is checked against the bytes at hand before the vector grows, so a false count
  // cannot cause a huge allocation. A count of 0 answers false, as the array writers do for an
  // empty array.
  if (!bytes || count == 0) return false;
  values.resize(count);
  for (size_t i = 0; i < count; ++i) {
    values[i] = FromBigEndian<Number>(bytes->data() + i * sizeof(Number));
  }
  return true;
}

bool CReadRecordData::ReadData(std::span<uint8_t> buffer) {
  const auto bytes = Take(buffer.size());
  if (bytes) std::ranges::copy(*bytes, buffer.begin());
  return bytes.has_value();
}

bool CReadRecordData::ReadBuf(std::string& text, uint32_t length) {
  const auto bytes = Take(length);
  // A length of 0 succeeds and empties the text; on failure the text keeps its old value.
  if (bytes) text.assign(bytes->begin(), bytes->end());
  return bytes.has_value();
}

bool CReadRecordData::ReadChar(char& value) { return ReadNumber(value); }

bool CReadRecordData::ReadHXUns16(uint16_t& value) { return ReadNumber(value); }

bool CReadRecordData::ReadHXUns32(uint32_t& value) { return ReadNumber(value); }

bool CReadRecordData::ReadHXUns16Array(std::vector<uint16_t>& values, uint32_t count) {
  return ReadArray(values, count);
}

bool CReadRecordData::ReadHXUns32Array(std::vector<uint32_t>& values, uint32_t count) {
  return ReadArray(values, count);
}

}  // namespace quelvix
