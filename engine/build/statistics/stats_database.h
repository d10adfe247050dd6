#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/build/statistics/stats_cache.h"
#include "engine/core/btree/btree_reader.h"
#include "engine/core/btree/btree_writer.h"

namespace zephrel {

// Writes a statistics file, which gives the counts of every word of an index, and looks words up in
// several such files at once. See docs/formats/statistics.md. Failures are thrown.
class StatsDatabaseT {
 public:
  static constexpr size_t kMaxValueBytes = 11;

  // Writing, in this order. The keys ascend.
  void Create(const std::string& path);
  void StartAdditions();
  void AddKey(std::string_view key, WordCounts counts);
  void EndAdditions();

  // A name that is too long for a path is ignored.
  void SetOutputFileName(std::string_view name);
  const std::string& OutputFileName() const { return outputName_; }

  // Opens one more file. An object opens at most 16 in its life.
  void Open(const std::string& path);
  void Close();
  uint32_t NumKeysInFirstStatsDB() const;

  // The key's counts, summed over the open files.
  std::optional<WordCounts> FindKey(std::string_view key);
  std::optional<WordCounts> FindKeyInTree(std::string_view key);
  std::optional<WordCounts> FindKeyInCache(std::string_view key) { return cache_.Find(key); }
  void InsertInCache(std::string_view key, WordCounts counts) { cache_.Insert(key, counts); }

  // A size of 0 means no cache. Each of the three drops what was cached.
  void OpenCache(uint32_t entries) { cache_ = StatsCache(entries); }
  void ResizeCache(uint32_t entries) { OpenCache(entries); }
  void CloseCache() { OpenCache(0); }
  uint32_t GetCacheSize() const { return cache_.Size(); }

  // Returns the part of the buffer that holds the value. A count of 0 is stored as 1.
  static ByteView EncodeWordInfo(std::span<uint8_t, kMaxValueBytes> buffer, WordCounts counts);
  static WordCounts DecodeWordInfo(const ReadBTreeCursorT& cursor);

 private:
  static constexpr uint32_t kTreeBuffers = 10;

  struct OpenFile {
    explicit OpenFile(const std::string& path) : file(path) {}

    FileClassT file;
    ReadBTreeT tree{kTreeBuffers};
    ReadBTreeCursorT cursor;
  };

  std::vector<std::unique_ptr<OpenFile>> files_;  // A file that has been closed leaves a null.
  StatsCache cache_;
  std::string outputName_;
  WriteBTreeT writer_;
  std::optional<FileClassT> output_;
};

}  // namespace zephrel
