// One query's use of one index.

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/documents/record_data.h"
#include "common/registry/engine_handles.h"

namespace quelvix {

struct RecordHits {
  uint32_t record;
  std::vector<uint32_t> positions;
};

// The index is closed when this goes, if not before.
class SearchEngine {
 public:
  // `dataFolder` is empty for an index that is a single file.
  bool InitSearchEngine(const std::string& path, const std::string& dataFolder = {});
  // Opens an index of the cache, never through a symbolic link, and only a regular file. Answers
  // the engine's status.
  int32_t InitCachedSearchEngine(const std::string& path);
  bool TermSearchEngine();

  // Answers the engine's status. A null query, and an index without words, have no hits.
  int32_t ProcessQuery(const char* query, std::vector<RecordHits>& hits) const;
  CReadRecordData RecordData(uint32_t record) const { return {session_->Manager(), record}; }

  // Whether a wildcard of the query would find a word of the index only by parting a letter from
  // the combining marks after it, as "*gravite*" does in "gravité". A search page by page never
  // does, and no pattern can say "not followed by a mark". A null query parts none.
  bool PartsLettersFromMarks(const char* query) const;

 private:
  std::optional<RetrievalSession> session_;
};

}  // namespace quelvix
