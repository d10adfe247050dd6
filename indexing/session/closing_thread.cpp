/*
 * Runs one piece of work at a time on a thread that can be joined, or on the caller's own when
 * none can be made.
 */
#include "indexing/session/closing_thread.h"

#include <sched.h>

#include <utility>

namespace quelvix {

void ClosingThread::Start(std::function<void()> work, bool urgent) {
  Join();
  work_ = std::move(work);
  // Set before the thread exists: work that ended at once would otherwise clear the flag first,
  // and it would then stay true.
  running_ = true;

  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  if (!urgent || pthread_attr_setschedpolicy(&attributes, SCHED_RR) != 0) {
    pthread_attr_setschedpolicy(&attributes, SCHED_OTHER);
  }
  if (pthread_t thread; pthread_create(&thread, &attributes, Run, this) == 0) thread_ = thread;
  pthread_attr_destroy(&attributes);

  if (!thread_) Run(this);
}

void ClosingThread::Join() {
  if (const auto thread = std::exchange(thread_, std::nullopt)) pthread_join(*thread, nullptr);
}

void* ClosingThread::Run(void* self) {
  auto& thread = *static_cast<ClosingThread*>(self);
  thread.work_();
  thread.running_.store(false, std::memory_order_release);
  return nullptr;
}

}  // namespace quelvix
