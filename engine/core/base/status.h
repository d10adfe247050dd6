#pragma once

#include <atomic>
#include <cstdint>

#include "engine/core/base/status_error.h"

namespace zephrel {

// A view of a caller's status word, passed by value. Another thread may cancel the running call by
// storing a negative code into the word, so every access is atomic and a negative code, once there,
// is never replaced: the status always names the first thing that went wrong.
class Status {
 public:
  explicit Status(int32_t* word) : word_(word) {}

  int32_t Code() const { return Word().load(std::memory_order_relaxed); }

  void Set(int32_t code) const {
    int32_t seen = Code();
    while (seen >= 0 && !Word().compare_exchange_weak(seen, code, std::memory_order_relaxed)) {
    }
  }

  // Ends the call when it has been cancelled.
  void Checkpoint() const {
    const int32_t code = Code();
    Require(code >= 0, code);
  }

 private:
  std::atomic_ref<int32_t> Word() const { return std::atomic_ref<int32_t>(*word_); }

  int32_t* word_;
};

}  // namespace zephrel
