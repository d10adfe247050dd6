/*
 * Turns a document's summary, pass ends, object map and attachment chain into the bytes of an
 * index record, and back. Nothing in a record marks its fields, so each reader must take them in
 * the order and widths its writer used, and a change to one side needs the same change to the
 * other. Writing runs straight through and reports the first error at the end. Reading stops at
 * the first field that is cut short or breaks a rule, and then answers nothing, though the
 * document's texts may be absent. The cached record and the full index record share the helpers
 * for their common parts.
 */
#include "common/documents/records.h"

#include <algorithm>
#include <utility>

#include "common/documents/document_facts.h"

namespace quelvix {
namespace {

constexpr uint32_t kDateBytes = 23;
// 1 + 2 + 4 = 7 bytes for each run, summed from the fields because a record holds no padding.
constexpr size_t kRunBytes = sizeof(char) + sizeof(uint16_t) + sizeof(uint32_t);
// Ends the stored path of an attachment: "a.pdf" is written as "a.pdf+", and ReadPath takes the
// mark off again.
constexpr char kAttachmentPathMark = '+';

// What stands before each link of an attachment chain.
constexpr char kNoLink = 0;
constexpr char kLinkInCollection = 1;
// ReadChain takes any value but 0 and 1 for this one.
constexpr char kPlainLink = -1;

// Gives an empty string both when the entry yields no date and when the date yields no text.
std::string DateEntry(PDDoc doc, const char* key) {
  const OwnedDate date = PDDocGetHXDate(doc, key, false);
  const HostBlock<char> text(date ? host::CopyDateString(date.get(), kDateFormPdf) : nullptr);
  return text ? text.get() : "";
}

// Writing. The writer remembers a failure, so that only its status needs a look at the end.

void WriteDates(CRecordData& data, const DocumentSummary& summary) {
  for (std::string date : {summary.creationDate, summary.modificationDate}) {
    // Dates are stored without a length, so each must fill its room exactly: a shorter one is
    // padded with zeros and a longer one is cut.
    date.resize(kDateBytes);
    data.WriteBuf(date);
  }
}

void WritePassEnds(CRecordData& data, std::span<const uint32_t> passEnds) {
  data.WriteHXUns32(static_cast<uint32_t>(passEnds.size()));
  data.WriteHXUns32Array(passEnds);
}

void WriteObjectMap(CRecordData& data, const ObjectMap& map) {
  data.WriteHXUns32(static_cast<uint32_t>(map.size()));
  for (const _t_ObjectMapRec& run : map) {
    data.WriteChar(run.letter);
    data.WriteHXUns16(run.field);
    data.WriteHXUns32(run.end);
  }
}

void StoreDocInfo(CRecordData& data, const DocumentSummary& summary) {
  data.WriteText(summary.title);
  data.WriteText(summary.author);
  data.WriteText(summary.keywords);
  data.WriteText(summary.subject);
}

// A null link is a single byte, which ends the chain for the reader.
void WriteLink(CRecordData& data, const _t_SearchAttachmentInfo* link, bool inCollection) {
  if (!link) {
    data.WriteChar(kNoLink);
    return;
  }
  data.WriteChar(inCollection ? kLinkInCollection : kPlainLink);
  data.WriteText(link->id);
  // The length of 0 that WriteText has just stored for an empty id tells ReadPlace that a page and
  // an annotation follow.
  if (link->id.empty()) {
    data.WriteHXUns32(static_cast<uint32_t>(link->page));
    data.WriteHXUns32(static_cast<uint32_t>(link->annotation));
  }
  data.WriteText(link->name);
}

// Reading.

// A date as a record keeps it: in its room, up to a zero.
std::string StoredDate(std::string date) {
  date.resize(std::min<size_t>(date.size(), kDateBytes));
  // Without a zero, find answers npos and the size stays as it is.
  date.resize(std::min(date.size(), date.find('\0')));
  return date;
}

bool ReadDate(CReadRecordData& data, std::string& date) {
  if (!data.ReadBuf(date, kDateBytes)) return false;
  date = StoredDate(std::move(date));
  return true;
}

bool ReadDates(CReadRecordData& data, DocumentSummary& summary) {
  return ReadDate(data, summary.creationDate) && ReadDate(data, summary.modificationDate);
}

// A record may end before a text.
bool ReadDocInfo(CReadRecordData& data, std::string& text) {
  uint32_t length = 0;
  // A missing length counts as success and leaves the text empty. The failed read also uses up the
  // rest, so the texts after it come out empty too. Only a text shorter than its stored length
  // fails.
  return !data.ReadHXUns32(length) || data.ReadBuf(text, length);
}

bool ReadTextsAfterTitle(CReadRecordData& data, DocumentSummary& summary) {
  return ReadDocInfo(data, summary.author) && ReadDocInfo(data, summary.keywords) &&
         ReadDocInfo(data, summary.subject);
}

bool ReadPath(CReadRecordData& data, std::string& path) {
  uint32_t length = 0;
  if (!data.ReadHXUns32(length) || length == 0 || !data.ReadBuf(path, length)) return false;
  if (path.back() == kAttachmentPathMark) path.pop_back();
  return true;
}

// A count of 0 fails in the array read, so a record that passes has at least one pass. Equal
// neighbours are allowed by the sort check.
bool ReadPassEnds(CReadRecordData& data, std::vector<uint32_t>& passEnds) {
  uint32_t count = 0;
  return data.ReadHXUns32(count) && data.ReadHXUns32Array(passEnds, count) &&
         std::ranges::is_sorted(passEnds);
}

bool ReadWordTables(CReadRecordData& data, uint32_t dummyWords, IndexRecord& record) {
  uint32_t start = 0;
  for (const uint32_t end : record.passEnds) {
    uint32_t count = 0;
    // Pass ends are running totals: ends of 5 and 8 call for counts of 5 and 3. The subtraction
    // cannot wrap, since ReadPassEnds has checked the order. The last test keeps the next line's
    // subtraction from wrapping as well.
    if (!data.ReadHXUns32(count) || count != end - start || count < dummyWords) return false;
    // With 2 dummy words, a count of 5 is followed by 3 entries. A count equal to the dummy words
    // leaves 0 entries, which the array read refuses.
    if (!data.ReadHXUns16Array(record.wordTables.emplace_back(), count - dummyWords)) return false;
    start = end;
  }
  return true;
}

bool ReadObjectMap(CReadRecordData& data, ObjectMap& map) {
  uint32_t count = 0;
  // Dividing what is left avoids the overflow that multiplying the count could cause. With 20
  // bytes left, at most 2 runs are accepted.
  if (!data.ReadHXUns32(count) || count > data.Rest().size() / kRunBytes) return false;
  map.resize(count);
  for (_t_ObjectMapRec& run : map) {
    // These results need no check, because the count was already measured against the bytes left.
    data.ReadChar(run.letter);
    data.ReadHXUns16(run.field);
    data.ReadHXUns32(run.end);
  }
  return std::ranges::is_sorted(map, {}, &_t_ObjectMapRec::end);
}

bool ReadPlace(CReadRecordData& data, _t_SearchAttachmentInfo& link) {
  uint32_t idLength = 0;
  if (!data.ReadHXUns32(idLength)) return false;
  if (idLength != 0) {
    // An id replaces the page and annotation, so both get a value that no stored place has to
    // supply.
    link.page = link.annotation = -1;
    return data.ReadBuf(link.id, idLength);
  }
  uint32_t page = 0;
  uint32_t annotation = 0;
  if (!data.ReadHXUns32(page) || !data.ReadHXUns32(annotation)) return false;
  // The cast restores negative numbers: -1 is written as 0xFFFFFFFF and comes back as -1.
  link.page = static_cast<int32_t>(page);
  link.annotation = static_cast<int32_t>(annotation);
  return true;
}

// Before version 3.2 a chain has one link, without a name.
bool ReadChain(CReadRecordData& data, bool hasNames, IndexRecord& record) {
  char flag = kNoLink;
  if (!data.ReadChar(flag)) return false;
  // A document that is no attachment ends here, with the attachment still null.
  if (flag == kNoLink) return true;
  record.inCollection = flag == kLinkInCollection;
  record.attachment = std::make_unique<_t_SearchAttachmentInfo>();
  _t_SearchAttachmentInfo& link = *record.attachment;
  if (!ReadPlace(data, link)) return false;
  if (!hasNames) return true;

  // The flag now tells whether a parent follows. Its collection value is not looked at again, as
  // the first link has already set inCollection.
  if (!ReadDocInfo(data, link.name) || !data.ReadChar(flag)) return false;
  if (flag == kNoLink) return true;
  link.parent = std::make_unique<_t_SearchAttachmentInfo>();
  return ReadPlace(data, *link.parent) && ReadDocInfo(data, link.parent->name);
}

}  // namespace

DocumentSummary SummaryOf(PDDoc doc) {
  return {.creationDate = DateEntry(doc, "CreationDate"),
          .modificationDate = DateEntry(doc, "ModDate"),
          .title = PDDocGetField(doc, "Title").utf8(),
          .author = PDDocGetField(doc, "Author").utf8(),
          .keywords = PDDocGetField(doc, "Keywords").utf8(),
          .subject = PDDocGetField(doc, "Subject").utf8()};
}

// The order here is the layout that ReadCachedRecord expects.
int32_t WriteCachedRecord(IndexerT* indexer, const CachedRecord& record) {
  CWriteRecordData data(indexer);
  WriteDates(data, record.summary);
  WritePassEnds(data, record.passEnds);
  WriteObjectMap(data, record.objectMap);
  StoreDocInfo(data, record.summary);
  return data.Status();
}

std::optional<CachedRecord> ReadCachedRecord(CReadRecordData& data) {
  CachedRecord record;
  if (!ReadDates(data, record.summary) || !ReadPassEnds(data, record.passEnds) ||
      !ReadObjectMap(data, record.objectMap)) {
    return std::nullopt;
  }
  // The hits can be reported without the texts.
  if (ReadDocInfo(data, record.summary.title)) ReadTextsAfterTitle(data, record.summary);
  return record;
}

bool IsRecordOf(const CachedRecord& record, PDDoc doc) {
  const DocumentSummary summary = SummaryOf(doc);
  // One pass for the document and one for each page: 3 pages need 4 pass ends. The document's
  // dates go through StoredDate because the record's were cut to their room; otherwise a long date
  // would never match.
  return record.passEnds.size() == static_cast<size_t>(host::CountPages(doc)) + 1 &&
         record.summary.creationDate == StoredDate(summary.creationDate) &&
         record.summary.modificationDate == StoredDate(summary.modificationDate);
}

std::optional<uint16_t> IndexRecord::WordTableEntry(int32_t pass, int32_t offset) const {
  // The std comparison keeps the signed pass from being converted to unsigned.
  if (pass < 0 || std::cmp_greater_equal(pass, wordTables.size()) || offset < 0)
    return std::nullopt;
  const std::vector<uint16_t>& table = wordTables[pass];
  // Entry 0 of a table is not a word, so the word at offset 0 has entry 1. In a table of 3
  // entries, offset 1 gives the last one and offset 2 gives nothing.
  const size_t entry = static_cast<size_t>(offset) + 1;
  return entry < table.size() ? std::optional(table[entry]) : std::nullopt;
}

int32_t WriteIndexRecord(IndexerT* indexer, const IndexRecord& record) {
  CRecordData data(indexer);
  data.WriteBlob(record.permanentId);
  data.WriteBlob(record.modificationId);
  WriteDates(data, record.summary);
  // ReadIndexRecord refuses a record that ends here, since it requires a path.
  if (record.path.empty()) return data.Status();

  data.WriteText(record.attachment ? record.path + kAttachmentPathMark : record.path);
  WritePassEnds(data, record.passEnds);
  for (const std::vector<uint16_t>& table : record.wordTables) {
    data.WriteHXUns32(static_cast<uint32_t>(table.size()));
    data.WriteHXUns16Array(table);
  }
  WriteObjectMap(data, record.objectMap);
  StoreDocInfo(data, record.summary);
  WriteLink(data, record.attachment.get(), record.inCollection);
  // Written even when the parent is null, because the reader expects a flag after the first link's
  // name. Any link beyond the parent is dropped.
  if (record.attachment) WriteLink(data, record.attachment->parent.get(), record.inCollection);
  return data.Status();
}

std::optional<IndexRecord> ReadIndexRecord(CReadRecordData& data, const IndexRecordFormat& format) {
  const auto isAtLeast = [&format](int majorVersion, int minorVersion) {
    // Pairs compare the major version first, so 4.0 counts as at least 3.2.
    return std::pair<int, int>(format.majorVersion, format.minorVersion) >=
           std::pair(majorVersion, minorVersion);
  };
  IndexRecord record;
  // The chain of && is the stored order and must stay so. ReadWordTables depends on the pass ends
  // read just before it. An empty object map is refused here, while a cached record may have one.
  bool isSound = data.ReadBlob(record.permanentId) && data.ReadBlob(record.modificationId) &&
                 ReadDates(data, record.summary) && ReadPath(data, record.path) &&
                 ReadPassEnds(data, record.passEnds) &&
                 ReadWordTables(data, format.dummyWords, record) &&
                 ReadObjectMap(data, record.objectMap) && !record.objectMap.empty() &&
                 ReadDocInfo(data, record.summary.title);
  // Older records stop after the title. Version 3.1 adds the other texts and a link without a
  // name, and 3.2 adds the names and the parent.
  if (isSound && isAtLeast(3, 1)) {
    isSound = ReadTextsAfterTitle(data, record.summary) && ReadChain(data, isAtLeast(3, 2), record);
  }
  if (!isSound) return std::nullopt;
  return record;
}

}  // namespace quelvix
