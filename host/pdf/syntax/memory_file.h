/*
 * Serves reads from a string that the loader makes at the first call for its size or bytes and
 * that is then kept.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "host/files/path.h"

namespace plenavo {

// A read-only file whose bytes are made when they are first needed.
class MemoryFile : public HXFileRec {
 public:
  MemoryFile(const Path& filePath, std::function<std::string()> load)
      : HXFileRec(filePath.Clone()), load_(std::move(load)) {}

  int64_t Size() const override { return std::ssize(Bytes()); }

  size_t ReadAt(int64_t offset, std::span<char> buffer) override {
    // Past the end, copy would throw. Before it, copy gives what is left: 2 bytes at offset 8 of
    // 10.
    if (offset < 0 || offset >= Size()) return 0;
    return Bytes().copy(buffer.data(), buffer.size(), static_cast<size_t>(offset));
  }

 private:
  const std::string& Bytes() const {
    if (!bytes_) bytes_ = load_();
    return *bytes_;
  }

  std::function<std::string()> load_;
  mutable std::optional<std::string> bytes_;
};

}  // namespace plenavo
