#pragma once

#include <atomic>
#include <cstdint>

namespace zephrel {

// One stretch of a caller's progress word: from the value that the word has now up to an end. The
// word may be null, and another thread may watch it.
class Progress {
 public:
  Progress() = default;
  Progress(uint32_t* word, uint32_t end)
      : word_(word),
        start_(word ? std::atomic_ref(*word).load(std::memory_order_relaxed) : 0),
        end_(end) {}

  uint32_t Start() const { return start_; }

  // The value that the word has when `done` of `total` is done.
  uint32_t ValueAt(double done, double total) const {
    if (done >= total || end_ <= start_) return end_;
    return start_ + static_cast<uint32_t>((end_ - start_) * done / total);
  }

  void Report(double done, double total) const {
    if (word_) Store(ValueAt(done, total));
  }

  void Finish() const {
    if (word_) Store(end_);
  }

 private:
  void Store(uint32_t value) const {
    std::atomic_ref(*word_).store(value, std::memory_order_relaxed);
  }

  uint32_t* word_ = nullptr;
  uint32_t start_ = 0;
  uint32_t end_ = 0;
};

}  // namespace zephrel
