// Runs the one long step of indexing, the end of a session, beside the host's thread.

#pragma once

#include <pthread.h>

#include <atomic>
#include <functional>
#include <optional>

namespace quelvix {

// The work must neither call the host nor throw. The thread is always joined, never cancelled.
class ClosingThread {
 public:
  ClosingThread() = default;
  ClosingThread(const ClosingThread&) = delete;
  ClosingThread& operator=(const ClosingThread&) = delete;
  ~ClosingThread() { Join(); }

  // An urgent thread asks for round-robin scheduling. When no thread can be made, the work is done
  // before this returns.
  void Start(std::function<void()> work, bool urgent);

  // Once this is false, everything that the work wrote can be read.
  bool IsRunning() const { return running_.load(std::memory_order_acquire); }
  void Join();

 private:
  static void* Run(void* self);

  std::function<void()> work_;
  std::atomic<bool> running_ = false;
  std::optional<pthread_t> thread_;
};

}  // namespace quelvix
