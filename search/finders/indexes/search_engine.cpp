#include "search/finders/indexes/search_engine.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "common/plugin_state.h"
#include "common/registry/index_paths.h"
#include "common/words/characters.h"
#include "indexing/cache/file_fault.h"
#include "search/query_string/hex_terms.h"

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

bool IsMarkAt(std::string_view word, size_t at) {
  char16_t unit = 0;
  if (at + sizeof unit > word.size()) return false;
  std::memcpy(&unit, word.data() + at, sizeof unit);
  return IsDiacritic(unit);
}

// Whether the term finds the key's word, which follows its head, only between a letter and the
// marks after it. The word is UTF-16, as the text is.
bool IsPartedBy(const WildcardTerm& term, std::string_view word) {
  const std::string_view text = term.text;
  bool isMatched = false;
  for (size_t at = 0; at + text.size() <= word.size(); at += sizeof(char16_t)) {
    if (!term.leading && at > 0) break;
    const size_t end = at + text.size();
    if (word.compare(at, text.size(), text) != 0 || (!term.trailing && end != word.size())) {
      continue;
    }
    const bool partsStart = at > 0 && IsMarkAt(word, at);
    const bool partsEnd = end < word.size() && IsMarkAt(word, end);
    if (!partsStart && !partsEnd) return false;
    isMatched = true;
  }
  return isMatched;
}

// Walks the keys that begin with the term's head.
bool HoldsWordPartedBy(IndexManagerT* manager, const WildcardTerm& term) {
  std::array<uint8_t, kIxKeyBufferSize> key{};
  if (term.head.size() >= key.size()) return false;
  key[0] = static_cast<uint8_t>(term.head.size());
  std::memcpy(&key[1], term.head.data(), term.head.size());
  DictionaryCursorT cursor = {};
  BooleanT found = false;
  uint32_t records = 0;
  uint32_t hits = 0;
  int32_t status = kIxOk;
  ixFindKey(manager, &cursor, key.data(), &found, &records, &hits, &status);
  for (auto move = ixCurrentKey; status == kIxOk; move = ixNextKey) {
    move(manager, &cursor, key.data(), &records, &hits, &status);
    if (status != kIxOk) break;
    const std::string_view keyText(reinterpret_cast<const char*>(&key[1]), key[0]);
    if (!keyText.starts_with(term.head)) break;
    if (IsPartedBy(term, keyText.substr(term.head.size()))) return true;
  }
  return false;
}

}  // namespace

bool SearchEngine::PartsLettersFromMarks(const char* query) const {
  // Where the query finds nothing, it has parted nothing. That spares most documents of a folder
  // the walk through the words.
  std::vector<RecordHits> hits;
  if (ProcessQuery(query, hits) < 0 || hits.empty()) return false;
  return std::ranges::any_of(WildcardTermsOf(query), [this](const WildcardTerm& term) {
    return HoldsWordPartedBy(session_->Manager(), term);
  });
}

bool SearchEngine::InitSearchEngine(const std::string& path, const std::string& dataFolder) {
  if (gZephrelExists) session_ = RetrievalSession::Open(path, dataFolder);
  return session_.has_value();
}

int32_t SearchEngine::InitCachedSearchEngine(const std::string& path) {
  // A pipe or a device could be read without end.
  if (!IsOfKind(CHXPathName(path.c_str(), false), kItemFile)) return kIxCannotOpen;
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
