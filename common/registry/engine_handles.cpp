/*
 * Manages the lifetime of the engine's handles and of a retrieval session. Opening creates a
 * manager, opens the index, sets a data folder if there is one and starts the session; closing
 * undoes this in reverse.
 */
#include "common/registry/engine_handles.h"

#include "common/registry/index_paths.h"

namespace quelvix {

void EngineDeleter::operator()(IndexManagerT* manager) const {
  // The engine wants somewhere to put a status, but a deleter has nobody to report it to.
  int32_t ignored = kIxOk;
  ixDeleteIndexManager(manager, &ignored);
}

void EngineDeleter::operator()(QueryVectorBaseT* vector) const {
  int32_t ignored = kIxOk;
  ixDeleteResultVector(vector, &ignored);
}

IndexManager NewIndexManager() {
  int32_t status = kIxOk;
  IndexManager manager(ixCreateIndexManager(&status));
  // A manager that came with an error is deleted here, so callers need only test for null.
  if (status < 0) manager.reset();
  return manager;
}

std::optional<RetrievalSession> RetrievalSession::Open(const std::string& path,
                                                       const std::string& dataFolder) {
  int32_t status = kIxOk;
  return Open(ixOpenIndex, path, dataFolder, status);
}

std::optional<RetrievalSession> RetrievalSession::OpenNoFollow(const std::string& path,
                                                               int32_t& status) {
  return Open(ixOpenIndexNoFollow, path, {}, status);
}

std::optional<RetrievalSession> RetrievalSession::Open(OpenCall open, const std::string& path,
                                                       const std::string& dataFolder,
                                                       int32_t& status) {
  // What the caller sees if no manager can be created.
  status = kIxOutOfMemory;
  IndexManager manager = NewIndexManager();
  if (!manager) return std::nullopt;
  open(manager.get(), path.c_str(), &status);
  if (status < 0) return std::nullopt;

  if (!dataFolder.empty()) {
    ixSetBaseDistributedIndexDirectory(manager.get(), dataFolder.c_str(), &status);
  }
  if (status >= 0) ixStartRetrievalSession(manager.get(), &status);
  if (status >= 0) return RetrievalSession(std::move(manager));
  // A separate status keeps the error that led here for the caller.
  int32_t ignored = kIxOk;
  ixCloseIndex(manager.get(), &ignored);
  return std::nullopt;
}

RetrievalSession& RetrievalSession::operator=(RetrievalSession&& other) noexcept {
  // Ends the session held so far; replacing the manager alone would delete it with its index still
  // open.
  Close();
  manager_ = std::move(other.manager_);
  return *this;
}

ResultVector RetrievalSession::Search(const std::string& query, int32_t& status) const {
  SetZephrelTempFolder();
  return ResultVector(ixProcessQuery(manager_.get(), nullptr, query.c_str(), &status));
}

bool RetrievalSession::Close() {
  // Already closed or moved from, which makes a second call and the destructor harmless.
  if (!manager_) return true;
  int32_t endStatus = kIxOk;
  int32_t closeStatus = kIxOk;
  ixEndRetrievalSession(manager_.get(), &endStatus);
  // Runs even if ending the session failed, so the index is closed before its manager is deleted.
  ixCloseIndex(manager_.get(), &closeStatus);
  manager_.reset();
  return endStatus >= 0 && closeStatus >= 0;
}

}  // namespace quelvix
