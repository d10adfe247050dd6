/*
 * Builds a statistics file, a magic number followed by a B-tree of words, and sums a word's counts
 * over the files opened for reading. Writing runs from Create through StartAdditions and AddKey to
 * EndAdditions, which closes the file. A lookup asks the cache first, then each open tree, and
 * caches what it finds. Opening or closing files empties the cache, whose sums would no longer
 * hold.
 */
#include "engine/build/statistics/stats_database.h"

#include <algorithm>
#include <array>

#include "engine/core/io/bit_reader.h"
#include "engine/core/io/bit_writer.h"

namespace zephrel {
namespace {

constexpr uint32_t kMagic = 0xDE39C7AF;
constexpr uint32_t kPageSize = 4096;
constexpr size_t kMaxFiles = 16;
constexpr size_t kMaxPathLength = 2048;

}  // namespace

void StatsDatabaseT::Create(const std::string& path) {
  output_.emplace(path);
  Require(output_->Open(OpenMode::kCreate) && output_->WriteLong(kMagic), kIxCannotOpen);
  writer_.StartSession();
}

void StatsDatabaseT::StartAdditions() { writer_.StartInsertions(kPageSize); }

void StatsDatabaseT::AddKey(std::string_view key, WordCounts counts) {
  std::array<uint8_t, kMaxValueBytes> buffer;
  const ByteView value = EncodeWordInfo(buffer, counts);
  // A key that is refused at first gets one more try on the next page, and only a second refusal
  // is an error.
  Require(writer_.TreeInsert(key, value) || (writer_.NextPage() && writer_.TreeInsert(key, value)),
          kIxWriteError);
}

void StatsDatabaseT::EndAdditions() {
  // The header goes out blank ahead of the data and is written in full only after the data has
  // been copied.
  Require(writer_.WriteBlankHeader(*output_), kIxWriteError);
  Require(writer_.EndInsertions(), kIxGeneralError);
  Require(writer_.CopyDataToDataFile() && writer_.WriteFullHeader(), kIxWriteError);
  writer_.EndSession();
  Require(output_->Close(), kIxCannotClose);
  output_.reset();
}

void StatsDatabaseT::SetOutputFileName(std::string_view name) {
  if (name.size() <= kMaxPathLength) outputName_ = name;
}

void StatsDatabaseT::Open(const std::string& path) {
  Require(path.size() <= kMaxPathLength && files_.size() < kMaxFiles, kIxCannotOpen);
  auto opened = std::make_unique<OpenFile>(path);
  Require(opened->file.Open(OpenMode::kUpdate), kIxCannotOpen);
  uint32_t magic = 0;
  Require(opened->file.ReadLong(magic), kIxReadError);
  Require(magic == kMagic, kIxCorrupt);
  Require(opened->tree.ReadHeader(opened->file) && opened->tree.LoadTree(), kIxReadError);
  // The file joins the list only after every check, so one that fails leaves the list and the
  // cache as they were.
  files_.push_back(std::move(opened));
  ResizeCache(GetCacheSize());  // The sums have changed.
}

void StatsDatabaseT::Close() {
  for (auto& file : files_) file.reset();
  ResizeCache(GetCacheSize());
}

uint32_t StatsDatabaseT::NumKeysInFirstStatsDB() const {
  return files_.empty() || !files_.front() ? 0 : files_.front()->tree.NumKeys();
}

std::optional<WordCounts> StatsDatabaseT::FindKey(std::string_view key) {
  if (const std::optional<WordCounts> cached = FindKeyInCache(key)) return cached;
  const std::optional<WordCounts> counts = FindKeyInTree(key);
  // A word that no file holds is not cached, so each lookup of it searches all the open trees
  // again.
  if (counts) InsertInCache(key, *counts);
  return counts;
}

std::optional<WordCounts> StatsDatabaseT::FindKeyInTree(std::string_view key) {
  std::optional<WordCounts> sum;
  for (const auto& file : files_) {
    if (!file || !file->tree.FindKey(file->cursor, key)) continue;
    const WordCounts before = sum.value_or(WordCounts());
    const WordCounts counts = DecodeWordInfo(file->cursor);
    sum = {before.records + counts.records, before.hits + counts.hits};
  }
  return sum;
}

ByteView StatsDatabaseT::EncodeWordInfo(std::span<uint8_t, kMaxValueBytes> buffer,
                                        WordCounts counts) {
  // Both counts are raised until 1 <= records <= hits. Of the hits only the surplus over the
  // records is stored, plus 1 so that it is never 0: 3 records and 10 hits become 3 and 8, and
  // decoding gives 8 - 1 + 3 = 10. Since records is at least 1, adding 1 cannot overflow.
  const uint32_t records = std::max(counts.records, 1U);
  BioWriter stream;
  stream.BIO_Attach(buffer);
  stream.BIO_PutDelta(records);
  stream.BIO_PutDelta(std::max(counts.hits, records) - records + 1);
  Require(stream.BIO_EndWrite(), kIxGeneralError);
  return stream.BufferedBytes();
}

WordCounts StatsDatabaseT::DecodeWordInfo(const ReadBTreeCursorT& cursor) {
  BioReader stream;
  stream.BIO_Attach(cursor.Value());
  const uint32_t records = stream.BIO_GetDelta();
  const uint32_t hits = stream.BIO_GetDelta() - 1 + records;
  Require(!stream.Failed(), kIxReadError);
  return {records, hits};
}

}  // namespace zephrel
