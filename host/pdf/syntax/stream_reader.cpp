/*
 * Reads a PDF stream's data under a limit, either all at once into a string or piece by piece
 * through a reader. Both open it with an inflation limit set above the caller's, so that an excess
 * is noticed here: AppendStream answers false, the reader raises.
 */
#include "host/pdf/syntax/stream_reader.h"

#include <algorithm>
#include <cerrno>

#include "host/core/errors.h"
#include "host/pdf/syntax/file_adapters.h"
#include "host/pdf/syntax/inflation_limit.h"

namespace plenavo {
namespace {

constexpr size_t kBlockSize = size_t{1} << 14;
constexpr size_t kSpareBytes = size_t{1} << 20;

OwnedMuStream Open(const PdfObject& stream, ZamStreamMode mode, size_t limit) {
  // With some to spare, so that the reader sees for itself that there is more than its limit.
  const InflationLimit inflation(limit + kSpareBytes);
  return OwnedMuStream(
      Mu(mode == kZamStreamRaw ? pdf_open_raw_stream : pdf_open_stream, stream.get()));
}

class StreamReader : public HXStmRec {
 public:
  StreamReader(std::shared_ptr<const PdfFile> file, OwnedMuStream stream, size_t limit)
      : file_(std::move(file)), stream_(std::move(stream)), room_(limit) {}

  size_t Read(std::span<char> buffer) override {
    const size_t count =
        Mu(fz_read, stream_.get(), reinterpret_cast<unsigned char*>(buffer.data()), buffer.size());
    // MuPDF ends the data at a failed read, so only this flag tells damage from a proper end.
    if (stream_->error) Raise(kErrorBadDocument, kDamagedPdf);
    // Compared before subtracting, so `room_` cannot wrap: with a limit of 100, a read of 60
    // leaves 40, and a next one of 41 raises.
    if (count > room_) RaiseFileError(EFBIG);
    room_ -= count;
    return count;
  }

 private:
  // Declared before `stream_`, so that it is destroyed after it and the file outlasts the stream
  // that reads from it.
  std::shared_ptr<const PdfFile> file_;
  OwnedMuStream stream_;
  size_t room_;
};

}  // namespace

bool AppendStream(const PdfObject& stream, size_t limit, std::string& bytes, ZamStreamMode mode) {
  if (!stream.IsStream()) return true;
  const OwnedMuStream source = Open(stream, mode, limit);
  while (const size_t available = Mu(fz_available, source.get(), kBlockSize)) {
    // Bytes already in the string count too: with a limit of 100, 90 there and 30 available, 10
    // are added and the answer is false. The inner minimum gives 0 when the string is already over
    // the limit.
    const size_t count = std::min(available, limit - std::min(limit, bytes.size()));
    bytes.append(reinterpret_cast<const char*>(source->rp), count);
    source->rp += count;
    if (count < available) return false;
  }
  return true;
}

std::unique_ptr<HXStmRec> NewStreamReader(std::shared_ptr<const PdfFile> file,
                                          const PdfObject& stream, ZamStreamMode mode,
                                          size_t limit) {
  return std::make_unique<StreamReader>(std::move(file), Open(stream, mode, limit), limit);
}

}  // namespace plenavo
