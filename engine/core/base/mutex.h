#pragma once

#include <mutex>

namespace zephrel {

class MutexT {
 public:
  void GetMutex() { mutex_.lock(); }
  void ReleaseMutex() { mutex_.unlock(); }

 private:
  std::mutex mutex_;
};

// Holds, for its lifetime, the one lock over the engine's process-wide state: the temporary prefix
// and counter, and the tables of open files.
class EngineLock {
 public:
  EngineLock() { mutex_.GetMutex(); }
  ~EngineLock() { mutex_.ReleaseMutex(); }
  EngineLock(const EngineLock&) = delete;
  EngineLock& operator=(const EngineLock&) = delete;

 private:
  static inline MutexT mutex_;
};

}  // namespace zephrel
