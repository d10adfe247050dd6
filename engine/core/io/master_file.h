#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/io/block_cache.h"
#include "engine/core/io/system_file.h"

namespace zephrel {

enum class OpenMode {
  kCreate = 1,           // Create or truncate, for reading and writing.
  kUpdate = 2,           // An existing file, for reading and writing.
  kReadOnly = 4,         // An existing file, for reading.
  kReadOnlyNoLinks = 8,  // The same, unless its name is that of a symbolic link.
};

// Asks for a generated file name that begins with the prefix.
struct TemporaryName {
  std::string prefix;
};

// What a file and its sub-files share: the name, the open file and the block cache.
class MasterFile {
 public:
  explicit MasterFile(std::string name) : name_(std::move(name)) {}
  explicit MasterFile(TemporaryName name);

  const std::string& Name() const { return name_; }
  bool IsOpen() const { return file_.IsOpen(); }
  bool IsReadOnly() const { return readOnly_; }

  bool Open(OpenMode mode);
  bool Close();
  bool Exists() const;
  bool Remove();
  bool Rename(const std::string& newName);

  // What lies beyond 32-bit positions does not count.
  std::optional<uint32_t> Length();

  std::optional<uint32_t> Read(uint32_t offset, std::span<uint8_t> buffer) {
    return file_.Read(offset, buffer);
  }
  bool Write(uint32_t offset, ByteView bytes);
  bool Truncate(uint32_t length);

  BlockCache& Cache() { return cache_; }

 private:
  bool CreateTemporary();

  // Until a temporary file has been created, whatever has its name belongs to somebody else.
  bool OwnsName() const { return !temporaryPrefix_ || created_; }

  std::string name_;
  std::optional<std::string> temporaryPrefix_;
  bool created_ = false;
  bool readOnly_ = false;
  SystemFile file_;
  BlockCache cache_{file_};
};

}  // namespace zephrel
