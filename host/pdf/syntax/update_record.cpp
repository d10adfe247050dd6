#include "host/pdf/syntax/update_record.h"

#include <md5.h>

#include <charconv>
#include <optional>

namespace plenavo {
namespace {

constexpr size_t kDigestSize = 2 * MD5_DIGEST_LENGTH;
constexpr std::string_view kDictionaryStart = "<<";
constexpr std::string_view kTableStart = "startxref";

std::string RecordText(int64_t base, std::string_view digest) {
  return std::string("/") + kUpdateRecordKey + "<</" + kUpdateBaseKey + " " + std::to_string(base) +
         "/" + kUpdateDigestKey + "/" + std::string(digest) + ">>";
}

// Where the digest stands in the record, counted from its start.
size_t DigestPlace(const std::string& record) { return record.size() - kDigestSize - 2; }

// The digest of `update` with the characters at `place` taken as zeros.
std::string DigestOf(std::string_view update, size_t place) {
  const std::string zeros(kDigestSize, '0');
  MD5_CTX context;
  MD5Init(&context);
  for (const std::string_view part :
       {update.substr(0, place), std::string_view(zeros), update.substr(place + kDigestSize)}) {
    MD5Update(&context, reinterpret_cast<const uint8_t*>(part.data()), part.size());
  }
  uint8_t digest[MD5_DIGEST_LENGTH];
  MD5Final(digest, &context);
  std::string text;
  for (const uint8_t byte : digest) {
    text += "0123456789abcdef"[byte >> 4];
    text += "0123456789abcdef"[byte & 0xF];
  }
  return text;
}

// Just inside the dictionary of the section that begins at `section`: its first "<<" opens the
// trailer of a table, which only numbers precede, or the dictionary of a stream.
std::optional<size_t> EntriesAt(std::string_view update, size_t section) {
  const size_t start = update.find(kDictionaryStart, section);
  if (start == std::string_view::npos) return std::nullopt;
  return start + kDictionaryStart.size();
}

// Where the section that MuPDF's last line names begins, counted from the update's start.
std::optional<size_t> LastSection(std::string_view update, int64_t base) {
  const size_t keyword = update.rfind(kTableStart);
  if (keyword == std::string_view::npos) return std::nullopt;
  std::string_view rest = update.substr(keyword + kTableStart.size());
  while (!rest.empty() && (rest.front() == '\n' || rest.front() == '\r' || rest.front() == ' ')) {
    rest.remove_prefix(1);
  }
  int64_t section = 0;
  if (std::from_chars(rest.data(), rest.data() + rest.size(), section).ec != std::errc() ||
      section < base || section - base >= std::ssize(update)) {
    return std::nullopt;
  }
  return static_cast<size_t>(section - base);
}

}  // namespace

void SealUpdate(std::string& update, int64_t base) {
  // MuPDF always ends an update so; one that it did not would stay unsealed, never to be cut.
  const std::optional<size_t> section = LastSection(update, base);
  const std::optional<size_t> entries = section ? EntriesAt(update, *section) : std::nullopt;
  if (!entries) return;
  // Nothing that an offset names lies after the insertion: a table ends before its trailer, and
  // a stream's offset is that of its object, which MuPDF writes last.
  const std::string record = RecordText(base, std::string(kDigestSize, '0'));
  update.insert(*entries, record);
  const size_t place = *entries + DigestPlace(record);
  update.replace(place, kDigestSize, DigestOf(update, place));
}

bool IsSealedUpdate(std::string_view update, int64_t base, int64_t section,
                    std::string_view digest) {
  if (digest.size() != kDigestSize || section < base || section - base >= std::ssize(update)) {
    return false;
  }
  const std::optional<size_t> entries = EntriesAt(update, static_cast<size_t>(section - base));
  const std::string record = RecordText(base, digest);
  if (!entries || update.substr(*entries, record.size()) != record) return false;
  return DigestOf(update, *entries + DigestPlace(record)) == digest;
}

}  // namespace plenavo
