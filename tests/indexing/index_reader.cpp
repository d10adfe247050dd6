/*
 * Turns readable keys into queries for the engine and gathers the hits as positions. The position
 * methods differ only in the term that they build; Search runs it and keeps the hits of one
 * record. HasKey asks the dictionary instead, and the record methods read stored records. All of
 * them work on the session that the constructor opens.
 */
#include "tests/indexing/index_reader.h"

#include "support/strings/utf16.h"
#include "support/text/text.h"

namespace quelvix {
namespace {

// A folder is opened by its index.idx, with the folder's path and a closing slash for the data
// files; anything else is opened as a single file. value() throws when that fails.
RetrievalSession OpenSession(const std::filesystem::path& path) {
  return (is_directory(path) ? RetrievalSession::Open(path / "index.idx", path.string() + '/')
                             : RetrievalSession::Open(path))
      .value();
}

// Keeps the field up to the colon and turns the word into big-endian UTF-16: "TO:a" becomes "TO:",
// 0x00, 0x61. Without a colon, find gives npos, which wraps to 0 here, and the whole key is
// converted.
std::string BytesOf(const std::string& key) {
  const size_t head = key.find(':') + 1;
  return key.substr(0, head) + BigEndianFromUnits(CHXText::FromUtf8(key.substr(head)).units());
}

std::string HexTerm(std::string_view bytes) {
  std::string term(2 * bytes.size() + 3, '\0');
  ixCharWordToHexWord(term.data(), reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  // Going through c_str() cuts the string at the first zero and so drops what was not filled.
  return term.c_str();
}

}  // namespace

IndexReader::IndexReader(const std::filesystem::path& path) : session_(OpenSession(path)) {}

uint32_t IndexReader::CountRecords() const {
  int32_t status;
  uint32_t count = 0;
  ixNumberOfRecordsInIndex(Manager(), &count, &status);
  return count;
}

std::vector<uint32_t> IndexReader::Positions(const std::string& key, uint32_t record) const {
  return BytePositions(BytesOf(key), record);
}

bool IndexReader::HasKey(const std::string& key) const {
  const std::string bytes = BytesOf(key);
  // The dictionary wants the length in one byte before the key, 5 for "TO:a", so a key may have at
  // most 255 bytes.
  const std::string counted = static_cast<char>(bytes.size()) + bytes;
  DictionaryCursorT cursor;
  BooleanT found = false;
  uint32_t unused;
  int32_t status;
  ixFindKey(Manager(), &cursor, reinterpret_cast<const uint8_t*>(counted.data()), &found, &unused,
            &unused, &status);
  return found;
}

std::vector<uint32_t> IndexReader::BytePositions(std::string_view bytes, uint32_t record) const {
  return Search(HexTerm(bytes), record);
}

std::vector<uint32_t> IndexReader::NumberPositions(const std::string& tag, uint32_t value,
                                                   uint32_t record) const {
  return Search('#' + HexTerm(tag) + '.' + std::to_string(value) + '#', record);
}

IndexRecord IndexReader::Record(uint32_t record) const {
  CReadRecordData data(Manager(), record);
  return ReadIndexRecord(data, {}).value();
}

CachedRecord IndexReader::OnlyCachedRecord() const {
  CReadRecordData data(Manager(), 1);
  return ReadCachedRecord(data).value();
}

std::vector<uint32_t> IndexReader::Search(const std::string& query, uint32_t record) const {
  int32_t status;
  const ResultVector hits = session_.Search(query, status);
  std::vector<uint32_t> positions;
  uint32_t hitRecord, position, unused;
  ixVectorCurrentHit(hits.get(), &hitRecord, &position, &unused, &unused, &status);
  // The status ends the loop, not a count, so a result without hits gives an empty list.
  while (status == kIxOk) {
    if (hitRecord == record) positions.push_back(position);
    ixVectorNextHit(hits.get(), &hitRecord, &position, &unused, &unused, &status);
  }
  return positions;
}

}  // namespace quelvix
