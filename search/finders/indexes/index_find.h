// Searches an index of many documents, or the one that a PDF carries inside itself.

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "common/documents/records.h"
#include "indexing/cache/file_fault.h"
#include "search/finders/find_base.h"
#include "search/finders/indexes/document_hits.h"
#include "search/finders/indexes/file_info.h"
#include "search/finders/indexes/search_engine.h"

namespace quelvix {

// An embedded index that has been copied out into the cache folder.
struct EmbeddedIndexFiles {
  CHXPathName definition;
  CHXPathName document;  // The one that carries it.
  bool certifiedOrSecured = false;
  std::optional<SpoiledCacheFile> replaced;  // A copy that was there and could not be taken.
};

// The index is open only within the first step, which reads all hits. Each further step reports the
// facts of one document or the hits of one page.
class CTabulonIndexFind : public CFindBase {
 public:
  // `dummyWords` follow each page of a page-level index.
  CTabulonIndexFind(const CHXPathName& definition, SearchQueryKey key, int32_t dummyWords);
  CTabulonIndexFind(const EmbeddedIndexFiles& files, SearchQueryKey key);
  ~CTabulonIndexFind() override;

  bool DoWork() override;
  void ReportAbandoned() override { ReportFailure(); }

 private:
  static constexpr size_t kModificationIdSize = 16;

  struct HitDocument {
    std::string storedPath;
    std::array<uint8_t, kModificationIdSize> modificationId;
    DocumentSummary summary;
    AttachmentChain attachment;
    _t_DocumentHits hits;
  };

  bool IsEmbedded() const { return static_cast<bool>(carrier_); }

  // The first step. All three answer whether the whole index could be read.
  bool SearchIndex();
  bool PopulateAllHits(const SearchEngine& engine, const std::vector<RecordHits>& found);
  bool PopulateDocumentHits(CReadRecordData data, const IndexRecordFormat& format,
                            const RecordHits& found);
  void RestoreExtractedCopy();
  bool SearchFreshCopy();
  // The file of the copy that is to blame, and why.
  SpoiledCacheFile FaultOfCopy() const;
  bool DoContinueProcessingDoc(const IndexRecord& record) const;
  CHXPathName GetFilePath(const std::string& storedPath) const;
  void ReportFailure();

  // The later steps. The first two answer false for a document that is to be left out.
  bool Locate(const HitDocument& document, const CFileInfo& info);
  bool LocateAttachment(const _t_SearchAttachmentInfo& chain, const CFileInfo& info);
  void ReportMissing(const CHXPathName& path, const CFileInfo& info) const;
  void ReportFacts(const HitDocument& document, const CFileInfo& info) const;
  void ReportEnd(const HitDocument& document) const;
  void MoveToNextDocument();

  const CHXPathName definition_;
  const CHXPathName folder_;   // Stored paths are relative to it.
  const CHXPathName carrier_;  // No path unless the index is embedded.
  const int32_t dummyWords_ = 0;
  const CHXPathName extractedFolder_;
  bool discardExtractedCopy_ = false;
  const std::optional<SpoiledCacheFile> replacedCopy_;
  bool warnForChangedDocs_ = true;

  bool searched_ = false;
  CHXPathName failedFile_;  // That the first step could not get past.
  std::vector<HitDocument> documents_;
  size_t mostWordHits_ = 1;
  size_t current_ = 0;
  bool isNewDocument_ = true;
  size_t nextPage_ = 0;
};

}  // namespace quelvix
