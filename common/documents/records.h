// What an index stores about a document. docs/formats/record-data.md describes both layouts.
//
// A record comes from a file that anybody may have made. One that a reader answers has ascending
// pass ends and runs, and a word table for every pass.

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/documents/attachment_chain.h"
#include "common/documents/position_map.h"
#include "common/documents/record_data.h"

namespace quelvix {

// From the document information. Whatever is missing is empty.
struct DocumentSummary {
  // In the PDF form.
  std::string creationDate;
  std::string modificationDate;
  // In UTF-8.
  std::string title;
  std::string author;
  std::string keywords;
  std::string subject;

  bool operator==(const DocumentSummary&) const = default;
};

DocumentSummary SummaryOf(PDDoc doc);

// The one record of a cached index.
struct CachedRecord {
  DocumentSummary summary;
  std::vector<uint32_t> passEnds;
  ObjectMap objectMap;
};

// Answers the engine's status.
int32_t WriteCachedRecord(IndexerT* indexer, const CachedRecord& record);
std::optional<CachedRecord> ReadCachedRecord(CReadRecordData& data);
// Whether the record can be that of the document: it has a pass for the document and one for each
// page, and the document's dates. The index of another document under its key would give that
// one's hits.
bool IsRecordOf(const CachedRecord& record, PDDoc doc);

// A record of an embedded or a stand-alone index.
struct IndexRecord {
  std::array<uint8_t, 32> permanentId{};
  std::array<uint8_t, 32> modificationId{};
  DocumentSummary summary;
  // Device-independent, in UTF-8. For an attachment, that of the outermost document.
  std::string path;
  std::vector<uint32_t> passEnds;
  // For each pass: 0, and then the word finder's position of each word.
  std::vector<std::vector<uint16_t>> wordTables;
  ObjectMap objectMap;
  AttachmentChain attachment;  // Null unless the document is one. Two links are stored at most.
  bool inCollection = false;   // It is an attachment, and the outermost document a collection.

  // Whether only a query for attachments may report it. A collection's members need none.
  bool NeedsAttachmentSearch() const { return attachment && (!inCollection || attachment->parent); }
  // The entry of a pass's table for the word at that offset, when the table has one.
  std::optional<uint16_t> WordTableEntry(int32_t pass, int32_t offset) const;
};

// What a reader must know of the index that holds a record.
struct IndexRecordFormat {
  uint16_t majorVersion = 3;
  uint16_t minorVersion = 2;
  // Those that follow each page of a page-level index. They have no entries in its word table.
  uint32_t dummyWords = 0;
};

// Answers the engine's status. A record without a path ends after its dates.
int32_t WriteIndexRecord(IndexerT* indexer, const IndexRecord& record);
std::optional<IndexRecord> ReadIndexRecord(CReadRecordData& data, const IndexRecordFormat& format);

}  // namespace quelvix
