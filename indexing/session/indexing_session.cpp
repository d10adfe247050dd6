/*
 * Takes an index through the engine: creates it empty, opens it with an indexer, counts records,
 * and ends the session. Engine calls report a status, which Check turns into a bool while it keeps
 * a negative one for LastError. The end can run on a second thread, which shares endStatus_ with
 * the caller, so that Cancel can put a failure there while the engine works. A session that has
 * started is over once Close has run.
 */
#include "indexing/session/indexing_session.h"

#include <atomic>
#include <chrono>
#include <thread>
#include <utility>

namespace quelvix {
namespace {

constexpr int32_t kCancelStatus = -1;
constexpr std::chrono::microseconds kCancelPollInterval{100};
constexpr uint32_t kDataFilesRelevanceValue = 2048;

}  // namespace

bool IndexingSession::CreateManager() {
  manager_ = NewIndexManager();
  return manager_ != nullptr;
}

void IndexingSession::DeleteManager() {
  Abandon();
  manager_.reset();
}

bool IndexingSession::CreateIndex(const std::string& path, Layout layout) {
  int32_t status = kIxOk;
  const CreationParams params(ixCreateIndexCreationParams(&status));
  if (!Check(status)) return false;

  const auto set = [&](uint32_t id, const void* value = nullptr) {
    ixSetIndexCreationParams(params.get(), id, value);
  };
  const bool single = layout == Layout::kSingleFile;
  const uint32_t type = kIxWordIndex;
  set(kIxParamIndexType, &type);
  set(kIxParamRelevanceMode2, single ? nullptr : &kDataFilesRelevanceValue);
  set(single ? kIxParamSingleFile : kIxParamDistributed);
  set(kIxParamVariableRecordData);
  set(kIxParamRecordDataOffsets32);
  set(kIxParamIndexPath, path.c_str());

  ixCreateIndexEx(manager_.get(), params.get(), &status);
  return Check(status);
}

bool IndexingSession::Start(const std::string& path) {
  int32_t status = kIxOk;
  ixOpenIndex(manager_.get(), path.c_str(), &status);
  if (!Check(status)) return false;

  indexer_ = ixStartIndexingSession(manager_.get(), &status);
  // The index is open by now, so a failed start has to close it. The Check after it puts the
  // start's own error back in case Close failed too.
  if (status < 0) Close();
  return Check(status);
}

bool IndexingSession::NameDataFile(const std::string& folder, const std::string& name) {
  int32_t status = kIxOk;
  ixSetFinalIndexDataFileNameAndPosition(indexer_, folder.c_str(), name.c_str(), &status);
  return Check(status);
}

bool IndexingSession::IncrementRecord() {
  int32_t status = kIxOk;
  ixIncrementRecord(indexer_, nullptr, &status);
  return Check(status);
}

uint32_t IndexingSession::TemporaryBytes() const {
  int32_t status = kIxOk;
  uint32_t bytes = 0;
  ixGetTempDiskSpaceUsage(indexer_, &bytes, &status);
  return bytes;
}

// These are the two halves of ixEndIndexingSession. Called apart, they leave no doubt about who
// owns the indexer after a failure.
bool IndexingSession::End(uint32_t range) {
  uint32_t progress = 0;
  ixFinalProcessIndex(manager_.get(), indexer_, &progress, range, &endStatus_);
  if (CheckEndStatus()) {
    // The indexer is let go before the second half, so Close then has only null to abort. If the
    // first half fails, indexer_ is still set and Close aborts it.
    IndexerT* const indexer = std::exchange(indexer_, nullptr);
    ixMakeIndexActive(manager_.get(), indexer, &progress, range, &endStatus_);
  }
  const bool added = CheckEndStatus();
  // Close stands first so that it runs even when nothing was added.
  return Close() && added;
}

void IndexingSession::EndIndexingSessionOnThread(uint32_t range, bool urgent) {
  thread_.Start([this, range] { ended_ = End(range); }, urgent);
}

void IndexingSession::Cancel() { std::atomic_ref(endStatus_).store(kCancelStatus); }

bool IndexingSession::Finish() {
  thread_.Join();
  return ended_;
}

void IndexingSession::Abandon() {
  while (IsEnding()) {
    Cancel();
    std::this_thread::sleep_for(kCancelPollInterval);
  }
  // A thread whose work is over must still be joined, and only then is indexer_ read. End leaves
  // it null, so it is set here only if the session was never ended.
  thread_.Join();
  if (indexer_) Close();
}

bool IndexingSession::Check(int32_t status) {
  // A success leaves an older error in place.
  if (status < 0) lastError_ = status;
  return status >= 0;
}

bool IndexingSession::CheckEndStatus() { return Check(std::atomic_ref(endStatus_).load()); }

bool IndexingSession::Close() {
  ixAbortIndexingSession(std::exchange(indexer_, nullptr));
  int32_t status = kIxOk;
  ixCloseIndex(manager_.get(), &status);
  return Check(status);
}

}  // namespace quelvix
