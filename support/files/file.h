#pragma once

#include <cstdint>

#include "host/api/files.h"
#include "support/files/path_name.h"
#include "support/memory/handles.h"

namespace quelvix {

// An open host file. It stays open when the object goes; a ScopedFile closes it.
class CHXFile {
 public:
  CHXFile() = default;
  explicit CHXFile(HXFile file) : file_(file) {}

  HXFile get() const { return file_; }
  bool isOpen() const { return file_ != nullptr; }
  CHXPathName getPath() const { return CHXPathName(*this); }

  // Closes the file that was open. Raises kErrorFile with the cause when this one cannot be opened.
  bool open(const CHXPathName& path, uint16_t mode);
  // Answers the host's code, which tells of data that could not be written.
  HXError close();

  // Both answer the bytes moved.
  int32_t read(char* buffer, int32_t count);
  int32_t write(const char* bytes, int32_t count);
  void flush();

  int32_t getPos() const;
  void setPos(int32_t position);  // Raises kErrorEndOfFile beyond the end.
  int32_t getEOF() const;
  void setEOF(int32_t size);

  OwnedStream streamReadOpen(int32_t bufferSize = 0) const;
  // Makes `target` a copy of this file.
  bool copyFile(CHXFile& target);
  // Appends the text as one line and answers the bytes appended.
  int32_t appendString(const char* text);
  // Cuts CR and LF off the end, but never the first byte.
  static void strChop(char* text);

  // Both close this file first.
  HXError remove(const CHXPathName& path);
  void setTypeAndCreator(const CHXPathName& path, uint32_t type, uint32_t creator);

 private:
  HXFile file_ = nullptr;
};

// A file that is closed at the end of its scope.
class ScopedFile : public CHXFile {
 public:
  ScopedFile() = default;
  ScopedFile(const CHXPathName& path, uint16_t mode) { open(path, mode); }
  ~ScopedFile();
  ScopedFile(const ScopedFile&) = delete;
  ScopedFile& operator=(const ScopedFile&) = delete;
};

}  // namespace quelvix
