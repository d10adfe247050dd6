// An index from its creation to the end of the session that fills it.

#pragma once

#include <cstdint>
#include <string>

#include "common/registry/engine_handles.h"
#include "indexing/session/closing_thread.h"

namespace quelvix {

// One manager serves any number of sessions, one after the other. While IsEnding answers true, only
// Cancel, Finish and Abandon may be called.
class IndexingSession {
 public:
  enum class Layout { kSingleFile, kDataFiles };

  // How far the engine counts while it ends a session. Nobody watches the counter.
  static constexpr uint32_t kFullRange = 100;

  ~IndexingSession() { Abandon(); }

  bool CreateManager();
  void DeleteManager();

  // Writes an empty index that keeps word positions and record data.
  bool CreateIndex(const std::string& path, Layout layout);
  // Opens the index, and leaves it closed on failure.
  bool Start(const std::string& path);
  // `folder` ends in a slash.
  bool NameDataFile(const std::string& folder, const std::string& name);

  // Null without a session.
  IndexerT* Indexer() const { return indexer_; }
  bool IncrementRecord();
  uint32_t TemporaryBytes() const;

  // Adds the session's records to the index and closes it. The session is over either way.
  bool End(uint32_t range);
  void EndIndexingSessionOnThread(uint32_t range, bool urgent);
  bool IsEnding() const { return thread_.IsRunning(); }
  // Asks the thread to give up. A request can go unseen, so repeat it while IsEnding.
  void Cancel();
  // Waits for the thread and answers what End answered there.
  bool Finish();

  // The engine's status from the last call that failed.
  int32_t LastError() const { return lastError_; }

  // Stops the thread, throws the session away and closes the index.
  void Abandon();

 private:
  // Answers whether the status is no error, and remembers it when it is.
  bool Check(int32_t status);
  bool CheckEndStatus();
  bool Close();

  IndexManager manager_;
  IndexerT* indexer_ = nullptr;  // The engine releases it in more than one way.
  int32_t endStatus_ = kIxOk;    // Shared with the thread, and only accessed atomically.
  int32_t lastError_ = kIxOk;
  bool ended_ = false;
  ClosingThread thread_;
};

}  // namespace quelvix
