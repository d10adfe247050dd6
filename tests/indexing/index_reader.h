// Looks into an index through the engine, without the search service.

#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "common/documents/records.h"
#include "common/registry/engine_handles.h"

namespace quelvix {

class IndexReader {
 public:
  // `path` is a cache file, or the folder of an index with data files. Throws unless it opens.
  explicit IndexReader(const std::filesystem::path& path);

  IndexManagerT* Manager() const { return session_.Manager(); }
  uint32_t CountRecords() const;

  // The positions in `record` of a key such as "TO:word", whose word is given in UTF-8.
  std::vector<uint32_t> Positions(const std::string& key, uint32_t record = 1) const;
  // For a key that is too long to ask for.
  bool HasKey(const std::string& key) const;
  // Positions of a key that is plain bytes, and of a number in a field.
  std::vector<uint32_t> BytePositions(std::string_view bytes, uint32_t record = 1) const;
  std::vector<uint32_t> NumberPositions(const std::string& tag, uint32_t value,
                                        uint32_t record = 1) const;

  IndexRecord Record(uint32_t record) const;
  CachedRecord OnlyCachedRecord() const;

 private:
  std::vector<uint32_t> Search(const std::string& query, uint32_t record) const;

  RetrievalSession session_;
};

}  // namespace quelvix
