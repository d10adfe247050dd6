// Owners of the engine's handles.

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/zephrel.h"

namespace quelvix {

struct EngineDeleter {
  void operator()(IndexManagerT* manager) const;
  void operator()(IndexCreationParametersT* params) const { ixDeleteIndexCreationParams(params); }
  void operator()(QueryVectorBaseT* vector) const;
};

// Close its index before it goes.
using IndexManager = std::unique_ptr<IndexManagerT, EngineDeleter>;
using CreationParams = std::unique_ptr<IndexCreationParametersT, EngineDeleter>;
using ResultVector = std::unique_ptr<QueryVectorBaseT, EngineDeleter>;

// Null on failure.
IndexManager NewIndexManager();

// Whether a status of ixProcessQuery blames the text of the query.
constexpr bool IsQueryError(int32_t status) {
  return (status >= kIxTermNotHex && status <= kIxBadQuery) || status == kIxTermTooLong;
}

// An index that is open for searching. Its result vectors must go before it does.
class RetrievalSession {
 public:
  // `dataFolder` ends in a slash; it is empty for an index that is a single file.
  static std::optional<RetrievalSession> Open(const std::string& path,
                                              const std::string& dataFolder = {});
  // A single file, opened read-only and never through a symbolic link. `status` tells why not.
  static std::optional<RetrievalSession> OpenNoFollow(const std::string& path, int32_t& status);

  RetrievalSession(RetrievalSession&&) = default;
  RetrievalSession& operator=(RetrievalSession&& other) noexcept;
  ~RetrievalSession() { Close(); }

  IndexManagerT* Manager() const { return manager_.get(); }

  // Null when nothing is found, and on failure.
  ResultVector Search(const std::string& query, int32_t& status) const;

  // Saves any deletions. Answers whether all went well.
  bool Close();

 private:
  using OpenCall = void (*)(IndexManagerT*, const char*, int32_t*);

  explicit RetrievalSession(IndexManager manager) : manager_(std::move(manager)) {}
  static std::optional<RetrievalSession> Open(OpenCall open, const std::string& path,
                                              const std::string& dataFolder, int32_t& status);

  IndexManager manager_;
};

}  // namespace quelvix
