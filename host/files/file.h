#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "host/api/files.h"

// An open file. Failures are raised, except that writing answers a short count.
struct HXFileRec {
  explicit HXFileRec(std::unique_ptr<HXPathNameRec> filePath);
  virtual ~HXFileRec();

  virtual int64_t Size() const = 0;
  virtual size_t ReadAt(int64_t offset, std::span<char> buffer) = 0;

  // A file is read-only unless it overrides these.
  virtual size_t WriteAt(int64_t offset, std::span<const char> bytes);
  virtual void Resize(int64_t size);
  virtual void Flush() {}
  // 0 when the file's item could be opened for writing, or replaced.
  virtual HXError CheckWritable() const;

  const std::unique_ptr<HXPathNameRec> path;
  int64_t position = 0;
};

namespace plenavo {

void ProvideFileCalls();

}  // namespace plenavo
