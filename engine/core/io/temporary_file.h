#pragma once

#include <memory>

#include "engine/core/io/file.h"

namespace zephrel {

struct DeleteFromDisk {
  void operator()(FileClassT* file) const;
};

// Owns a file that leaves the disk together with its owner, unless it is kept.
using TemporaryFile = std::unique_ptr<FileClassT, DeleteFromDisk>;

// A new, empty file that is open for reading and writing; null when it cannot be created. The first
// form names it under the process-wide prefix.
TemporaryFile CreateTemporaryFile();
TemporaryFile CreateTemporaryFile(TemporaryName name);
TemporaryFile CreateTemporaryFile(const std::string& path);

// The same under the process-wide prefix, but it throws kIxCannotOpen.
TemporaryFile RequireTemporaryFile();

// Deletes the file now, for owners who want to know whether that worked. True for a null file.
bool Discard(TemporaryFile& file);

// Lets the file stay on disk.
inline std::unique_ptr<FileClassT> Keep(TemporaryFile file) {
  return std::unique_ptr<FileClassT>(file.release());
}

}  // namespace zephrel
