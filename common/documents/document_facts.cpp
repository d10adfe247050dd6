/*
 * Answers questions about a document by asking the host. Opening a file and reading an information
 * entry or date run guarded, so an error there becomes a null, empty or zero answer. Dates share
 * one path: DateTextOf fetches the entry, PDDocGetDate parses it into a record, and the host date
 * and the day number are made from that record. Both uses of the modification identifier read it
 * through ModificationId.
 */
#include "common/documents/document_facts.h"

#include <algorithm>

#include "common/words/field_values.h"
#include "support/dates/dates.h"

namespace quelvix {
namespace {

constexpr size_t kMaxIdBytes = 32;
constexpr size_t kIdStringBytes = 16;

struct ModificationId {
  explicit ModificationId(PDDoc doc)
      : length(host::DocumentId(doc, kModificationId, bytes.data(), kMaxIdBytes)) {}

  // Must stay ahead of `length`, whose initializer has the host fill these bytes. Members are
  // initialized in order of declaration, so the other order would zero the identifier after it was
  // read.
  std::array<uint8_t, kMaxIdBytes> bytes = {};
  int32_t length;
};

std::string DateTextOf(PDDoc doc, const char* key) {
  constexpr int32_t kMaxEntryBytes = 1534;
  constexpr int32_t kMaxTextBytes = 255;
  std::array<char, kMaxEntryBytes> entry;
  const int32_t length = host::DocumentInfo(doc, key, entry.data(), kMaxEntryBytes);
  if (length <= 0) return {};
  std::string text(kMaxTextBytes, '\0');
  text.resize(host::PdfStringToBytes(entry.data(), length, text.data(), kMaxTextBytes));
  return text;
}

// Null when `set` raises.
template <typename Set>
OwnedDate NewDateBy(Set set) {
  OwnedDate date(host::NewDate());
  // A date that was only partly set is released here, so callers get a complete one or null.
  if (Guarded([&] { set(date.get()); })) date.reset();
  return date;
}

}  // namespace

OwnedDocument TryOpenDocument(const CHXPathName& path) {
  if (!path) return nullptr;
  return OwnedDocument(GuardedOr(
      nullptr, [&path] { return host::OpenDocument(path.get(), path.fileSys(), nullptr, false); }));
}

CHXPathName PathOfDocument(PDDoc doc) {
  const HXFile file = doc ? host::FileOfDocument(doc) : nullptr;
  return file ? CHXPathName::OfFile(file) : CHXPathName();
}

// Without a security handler the answer is false, and with any handler but "Standard" it is true.
// Only for "Standard" do the state flags decide.
bool IsCertifiedOrSecuredDoc(PDDoc doc) {
  const HXAtom handler = host::SecurityHandler(doc);
  if (handler != host::AtomFromName("Standard")) return handler != kNullAtom;
  uint32_t state = 0;
  host::SecurityState(doc, &state);
  return state & kSecurityProtected;
}

bool IsEncryptedOnlyForAttachments(PDDoc doc) {
  return GuardedOr(false, [doc] {
    const ZamObj encryption = host::EncryptionObject(host::ObjectsOfDocument(doc));
    return host::TypeOfObject(encryption) == kZamDict &&
           host::HasKey(encryption, host::AtomFromName("EFF"));
  });
}

std::optional<std::string> miPDDocGetModIDString(PDDoc doc) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  const ModificationId id(doc);
  if (id.length <= 0) return std::nullopt;
  std::string text;
  for (const uint8_t byte : std::span(id.bytes).first(kIdStringBytes)) {
    // The high half comes first: 0xA7 is 167, and 167 / 16 = 10 gives 'a', 167 % 16 = 7 gives '7'.
    // An identifier of 8 bytes ends in 16 zero digits, because the unused bytes stay zero.
    text += {kDigits[byte / kDigits.size()], kDigits[byte % kDigits.size()]};
  }
  return text;
}

bool CompareModificationID(const CHXPathName& path, std::span<const uint8_t> id) {
  const OwnedDocument doc = TryOpenDocument(path);
  if (!doc) return false;
  const ModificationId own(doc.get());
  // Length and all bytes must agree, so identifiers that differ only after byte 16 are told apart
  // here, although their strings are equal.
  return std::ranges::equal(std::span(own.bytes).first(own.length), id);
}

CHXText PDDocGetField(PDDoc doc, const char* key) {
  CHXText text;
  Guarded([&] {
    // The first call has no buffer and only asks for the length; the second fills a buffer of that
    // size.
    const int32_t length = host::DocumentInfo(doc, key, nullptr, 0);
    if (length <= 0) return;
    std::string bytes(length, '\0');
    bytes.resize(host::DocumentInfo(doc, key, bytes.data(), length));
    text.set(std::string_view(bytes), CHXText::kPdfString);
  });
  return text;
}

HXTimeRec PDDocGetDate(PDDoc doc, const char* key, bool dateOnly) {
  const std::string text = GuardedOr({}, [&] { return DateTextOf(doc, key); });
  HXTimeRec date = {};
  // Answers fresh zeros, because a failed parse may have left part of a date in the record.
  if (text.empty() || !miTimeStringToTimeRec(text, date)) return {};
  return dateOnly ? HXTimeRec{.year = date.year, .month = date.month, .day = date.day} : date;
}

OwnedDate PDDocGetHXDate(PDDoc doc, const char* key, bool dateOnly) {
  const HXTimeRec record = PDDocGetDate(doc, key, dateOnly);
  // PDDocGetDate answers zeros on failure and no real date has month 0, so the month alone tells
  // the two apart.
  if (record.month == 0) return nullptr;
  return NewDateBy([&record](HXDate date) { host::SetDateFromRecord(date, &record); });
}

int32_t PDDocGetDateDiff(PDDoc doc, const char* key) {
  return DayNumberOf(PDDocGetDate(doc, key, true));
}

OwnedDate ParseDate(const std::string& text) {
  if (text.empty()) return nullptr;
  return NewDateBy(
      [&text](HXDate date) { host::SetDateFromString(date, text.c_str(), kDateFormPdf); });
}

bool IsReflowed(QVBaseDocument doc) {
  const int32_t views = doc ? host::CountPageViews(doc) : 0;
  for (int32_t i = 0; i < views; ++i) {
    // One reflowed page view is enough, even when other views show the same document differently.
    if (host::LayoutOfPageView(host::PageViewAt(doc, i)) == kLayoutReflow) return true;
  }
  return false;
}

bool IsReflowed(PDDoc doc) { return doc && IsReflowed(host::ViewerDocOf(doc)); }

}  // namespace quelvix
