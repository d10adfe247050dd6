/*
 * Wraps one host file handle with reading, writing, positioning, whole-file copying and line
 * appending. The handle is the only state, and open, remove and setTypeAndCreator close it before
 * they go on to a path. Copying and appending are built from the same read, write, setPos and
 * setEOF that callers use, so both move the file position.
 */
#include "support/files/file.h"

#include <cstring>
#include <utility>

#include "support/errors.h"
#include "support/strings/dual_strings.h"

namespace quelvix {
namespace {

constexpr int32_t kCopyBlockSize = 512;

}  // namespace

bool CHXFile::open(const CHXPathName& path, uint16_t mode) {
  close();
  const HXError error = host::OpenFile(path.fileSys(), path.get(), mode, &file_);
  if (!file_ && error != 0) Raise(kErrorFile | static_cast<uint16_t>(error));
  return true;
}

// The member is null before the host is called, so a second close, such as the one in ~ScopedFile,
// does nothing and answers 0.
HXError CHXFile::close() { return file_ ? host::CloseFile(std::exchange(file_, nullptr)) : 0; }

int32_t CHXFile::read(char* buffer, int32_t count) { return host::ReadFile(file_, buffer, count); }

int32_t CHXFile::write(const char* bytes, int32_t count) {
  return host::WriteFile(file_, bytes, count);
}

void CHXFile::flush() { host::FlushFile(file_); }

int32_t CHXFile::getPos() const { return host::FilePosition(file_); }

void CHXFile::setPos(int32_t position) {
  host::SetFilePosition(file_, position);
  if (position > getEOF()) Raise(kErrorEndOfFile);
}

int32_t CHXFile::getEOF() const { return host::FileSize(file_); }

void CHXFile::setEOF(int32_t size) { host::SetFileSize(file_, size); }

OwnedStream CHXFile::streamReadOpen(int32_t bufferSize) const {
  return OwnedStream(host::OpenFileStream(file_, static_cast<uint16_t>(bufferSize)));
}

bool CHXFile::copyFile(CHXFile& target) {
  if (!isOpen() || !target.isOpen()) return false;
  setPos(0);
  target.setPos(0);
  target.setEOF(0);
  char block[kCopyBlockSize];
  // A short block ends the loop. 1200 bytes go as 512, 512 and 176, while 1024 bytes need a third
  // read that finds nothing.
  for (int32_t count = kCopyBlockSize; count == kCopyBlockSize;) {
    count = read(block, kCopyBlockSize);
    if (target.write(block, count) < count) return false;
  }
  return getEOF() == target.getEOF();
}

int32_t CHXFile::appendString(const char* text) {
  const HostBlock<char> line = miCopyStrImpl(text);
  if (!line) return 0;
  // strChop writes into its argument, hence the copy. "abc\r\n" becomes "abc", and the file grows
  // by 3 + 1 bytes.
  strChop(line.get());
  const auto length = static_cast<int32_t>(miStrlen(line.get()));
  const int32_t end = getEOF();
  setEOF(end + length + 1);
  setPos(end);
  const int32_t written = write(line.get(), length);
  return written + write("\n", 1);
}

void CHXFile::strChop(char* text) {
  // Text of only "\r\n" keeps its "\r", because the loop stops at length 1.
  size_t length = std::strlen(text);
  while (length > 1 && (text[length - 1] == '\r' || text[length - 1] == '\n')) text[--length] = 0;
}

HXError CHXFile::remove(const CHXPathName& path) {
  close();
  return host::RemoveFile(path.fileSys(), path.get());
}

void CHXFile::setTypeAndCreator(const CHXPathName& path, uint32_t type, uint32_t creator) {
  close();
  path.setMacTypeAndCreator(type, creator);
}

ScopedFile::~ScopedFile() {
  // The code from close is dropped here, so a caller that needs it must call close first.
  Guarded([this] { close(); });
}

}  // namespace quelvix
