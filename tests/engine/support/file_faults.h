#pragma once

#include <functional>
#include <string_view>

namespace zephrel {

// While it lives, every file operation of the engine is first put to a function, by the name of its
// system call, and fails when that answers true. A write that fails has written half of its bytes.
class FileFaults {
 public:
  using Decision = std::function<bool(std::string_view call)>;

  explicit FileFaults(Decision fails);
  ~FileFaults();
  FileFaults(const FileFaults&) = delete;
  FileFaults& operator=(const FileFaults&) = delete;

 private:
  Decision fails_;
};

}  // namespace zephrel
