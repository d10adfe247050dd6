#include "search/finders/indexes/search_engine.h"

#include "common/plugin_state.h"
#include "common/registry/index_paths.h"

namespace quelvix {
namespace {

// A hit whose record is out of order is passed over.
int32_t ReadHits(QueryVectorBaseT* vector, std::vector<RecordHits>& hits) {
  int32_t status = kIxOk;
  uint32_t count = 0;
  uint32_t unused = 0;
  ixNumHits(vector, &count, &unused, &unused, &status);
  for (uint32_t i = 0; i < count && status == kIxOk; ++i) {
    uint32_t record = 0;
    uint32_t position = 0;
    const auto move = i == 0 ? ixVectorCurrentHit : ixVectorNextHit;
    move(vector, &record, &position, &unused, &unused, &status);
    if (status != kIxOk) break;
    if (hits.empty() || record > hits.back().record) hits.push_back({record});
    if (record == hits.back().record) hits.back().positions.push_back(position);
  }
  return status;
}

}  // namespace

bool SearchEngine::InitSearchEngine(const std::string& path, const std::string& dataFolder) {
  if (gZephrelExists) session_ = RetrievalSession::Open(path, dataFolder);
  return session_.has_value();
}

int32_t SearchEngine::InitCachedSearchEngine(const std::string& path) {
  int32_t status = kIxNotReadyForSearching;
  if (gZephrelExists) session_ = RetrievalSession::OpenNoFollow(path, status);
  return status;
}

bool SearchEngine::TermSearchEngine() { return session_->Close(); }

int32_t SearchEngine::ProcessQuery(const char* query, std::vector<RecordHits>& hits) const {
  hits.clear();
  if (!query) return kIxOk;
  SetZephrelTempFolder();
  int32_t status = kIxOk;
  const ResultVector vector = session_->Search(query, status);
  if (status == kIxIndexEmpty || status == kIxEmptyDictionary) return kIxOk;
  return status < 0 ? status : ReadHits(vector.get(), hits);
}

}  // namespace quelvix
