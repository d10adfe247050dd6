/*
 * Backs the host's stream calls with four kinds of stream, each of which moves bytes in one
 * direction and inherits the raising version of the other. The open calls create a stream with new
 * and hand out the bare pointer, and CloseStream deletes it, so a stream must be closed exactly
 * once. ReadStream and WriteStream both go through MoveItems, which calls the stream's virtual
 * method until the request is met or a call moves 0 bytes.
 */
#include "host/files/stream.h"

#include <algorithm>
#include <string_view>

#include "host/core/errors.h"
#include "host/core/tables.h"
#include "host/files/file.h"

size_t HXStmRec::Read(std::span<char> /*buffer*/) {
  plenavo::Raise(kErrorBadParameter, "the stream cannot be read");
}

size_t HXStmRec::Write(std::span<const char> /*bytes*/) {
  plenavo::Raise(kErrorBadParameter, "the stream cannot be written");
}

namespace plenavo {
namespace {

class FileStream : public HXStmRec {
 public:
  explicit FileStream(HXFile file) : file_(file), position_(file->position) {}

  size_t Read(std::span<char> buffer) override {
    const size_t count = file_->ReadAt(position_, buffer);
    position_ += static_cast<int64_t>(count);
    return count;
  }

 private:
  HXFile file_;
  int64_t position_;
};

class MemoryStream : public HXStmRec {
 public:
  explicit MemoryStream(std::string_view bytes) : rest_(bytes) {}

  size_t Read(std::span<char> buffer) override {
    const size_t count = rest_.copy(buffer.data(), buffer.size());
    rest_.remove_prefix(count);
    return count;
  }

 private:
  // A view, not a copy: the caller's bytes must outlive the stream. Read shortens it from the
  // front, so an empty view is the end.
  std::string_view rest_;
};

// A procedure is handed at most this many bytes at once, and is called again for the rest. What it
// answers is kept within them.
int32_t CountForProc(size_t size) {
  return static_cast<int32_t>(std::min<size_t>(size, INT32_MAX));
}

class ReaderStream : public HXStmRec {
 public:
  ReaderStream(const HXStmHandler& handler, void* data) : handler_(handler), data_(data) {}
  ~ReaderStream() override {
    // An exception that leaves a destructor ends the program, so the caller's procedure runs
    // inside Try.
    if (handler_.destroy) Try([this] { handler_.destroy(data_); });
  }

  size_t Read(std::span<char> buffer) override {
    const int32_t count = CountForProc(buffer.size());
    // A procedure may answer a negative number or more than it was offered. With a count of 100,
    // -1 becomes 0, which ends the reading, and 250 becomes 100.
    return std::clamp(handler_.read(buffer.data(), count, data_), 0, count);
  }

 private:
  HXStmHandler handler_;
  void* data_;
};

class WriterStream : public HXStmRec {
 public:
  WriterStream(HXStmWriteProc write, void* data) : write_(write), data_(data) {}

  size_t Write(std::span<const char> bytes) override {
    const int32_t count = CountForProc(bytes.size());
    return std::clamp(write_(bytes.data(), count, data_), 0, count);
  }

 private:
  HXStmWriteProc write_;
  void* data_;
};

// Moves pieces until all the items are through or the stream stops, and counts the whole items.
template <typename Byte>
int32_t MoveItems(size_t (HXStmRec::*move)(std::span<Byte>), HXStm stream, Byte* bytes,
                  int32_t itemSize, int32_t itemCount) {
  if (itemSize <= 0 || itemCount <= 0) return 0;
  // Widened before multiplying, since the product of two int32_t values can overflow.
  const std::span<Byte> all(bytes, static_cast<size_t>(itemSize) * itemCount);
  size_t done = 0;
  while (done < all.size()) {
    const size_t count = (stream->*move)(all.subspan(done));
    if (count == 0) break;
    done += count;
  }
  // A partial item is not counted, though its bytes have been moved: with 3 items of 4 bytes, a
  // stream that stops after 10 of the 12 bytes gives 2.
  return static_cast<int32_t>(done / itemSize);
}

}  // namespace

void ProvideStreamCalls() {
  Provide(host::OpenFileStream,
          [](HXFile file, uint16_t) -> HXStm { return new FileStream(file); });
  Provide(host::OpenMemoryStream, [](const char* bytes, uint32_t count) -> HXStm {
    return new MemoryStream({bytes, count});
  });
  Provide(host::OpenReaderStream, [](const HXStmHandler* handler, void* data) -> HXStm {
    return new ReaderStream(*handler, data);
  });
  Provide(host::OpenWriterStream,
          [](HXStmWriteProc write, void* data) -> HXStm { return new WriterStream(write, data); });
  Provide(host::ReadStream, [](char* buffer, int32_t itemSize, int32_t itemCount, HXStm stream) {
    return MoveItems(&HXStmRec::Read, stream, buffer, itemSize, itemCount);
  });
  Provide(host::WriteStream, [](const char* bytes, int32_t size, int32_t count, HXStm stream) {
    return MoveItems(&HXStmRec::Write, stream, bytes, size, count);
  });
  Provide(host::CloseStream, [](HXStm stream) { delete stream; });
}

}  // namespace plenavo
