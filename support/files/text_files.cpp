#include "support/files/text_files.h"

#include <algorithm>
#include <optional>
#include <string>

#include "host/api/files.h"
#include "support/encoded/content.h"
#include "support/errors.h"
#include "support/strings/byte_strings.h"

namespace quelvix {
namespace {

constexpr int32_t kNoLine = -1;
constexpr int kEndingByte = 0xFF;

// The bytes of a host file from its position on. A host error ends them.
class ByteReader {
 public:
  explicit ByteReader(HXFile file) : file_(file) {}

  std::optional<char> Next() {
    if (next_ == filled_ && filled_ == kBufferSize) {
      filled_ = GuardedOr(0, [this] { return host::ReadFile(file_, buffer_, kBufferSize); });
      next_ = 0;
    }
    if (next_ >= filled_) return std::nullopt;
    return buffer_[next_++];
  }

 private:
  static constexpr int32_t kBufferSize = 4096;

  HXFile file_;
  char buffer_[kBufferSize];
  int32_t filled_ = kBufferSize;
  int32_t next_ = kBufferSize;
};

// Reads up to the end of a tag, keeping the bytes before it, but no more than `limit` bytes in all.
// Answers whether the stream lasted.
bool ReadThrough(std::FILE* stream, std::string_view tag, std::string* kept, size_t limit) {
  size_t matched = 0;
  size_t tagStart = 0;
  for (size_t count = 0; matched < tag.size() && count < limit; ++count) {
    const int read = std::getc(stream);
    if (read == EOF || read == kEndingByte) return false;
    const auto byte = static_cast<char>(read);
    if (byte != tag[matched] && !miIsspace(byte)) matched = 0;
    if (byte == tag[matched] && matched++ == 0) tagStart = count;
    if (kept) *kept += byte;
  }
  if (kept && matched == tag.size()) kept->resize(tagStart);
  return true;
}

}  // namespace

int32_t HXFileGetLine(HXFile file, EStr& line, int32_t position) {
  EStrSetBytes(line, nullptr, line.encoding);
  if (Guarded([&] { host::SetFilePosition(file, position); }) != 0) return kNoLine;

  ByteReader reader(file);
  std::string bytes;
  while (const std::optional<char> byte = reader.Next()) {
    ++position;
    const bool endsLine = *byte == '\r' || *byte == '\n';
    if (endsLine && !bytes.empty()) break;
    if (!endsLine) bytes += *byte;
  }
  EStrSetBytesWithSize(line, bytes.data(), line.encoding, static_cast<int32_t>(bytes.size()));
  return bytes.empty() ? kNoLine : position;
}

bool miFfind(std::FILE* stream, std::string_view startTag, std::string_view endTag,
             std::span<char> out) {
  std::string between;
  const bool found = ReadThrough(stream, startTag, nullptr, SIZE_MAX) &&
                     ReadThrough(stream, endTag, &between, std::max<size_t>(out.size(), 1) - 1);
  miStrncpy_Standard(out.data(), between.c_str(), out.size());
  return found;
}

}  // namespace quelvix
