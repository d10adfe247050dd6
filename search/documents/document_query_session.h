// Chooses how one document is searched.

#pragma once

#include <optional>
#include <vector>

#include "indexing/cache/index_path.h"
#include "search/finders/document_finder.h"
#include "search/finders/indexes/index_find.h"
#include "search/query/query_reference.h"
#include "support/files/path_name.h"
#include "support/memory/handles.h"

namespace quelvix {

// Lives for one call of ProcessJob. Making it hands a document that has no index yet to the
// background indexer.
class CDocumentQuerySession {
 public:
  CDocumentQuerySession(QVBaseDocument viewerDoc, SearchQueryKey key);
  CDocumentQuerySession(const CHXPathName& path, SearchQueryKey key, bool fileNameMatched = false);

  // Queues one finder: for the embedded index, for the cached index, or page by page. Answers
  // whether it was the first.
  bool ProcessJob();

  bool IsIndexedSearchPossible() const { return cached_.state == IndexState::kPresent; }

 private:
  void LookForIndexes();
  bool WantsBackgroundIndex() const;
  void QueueForBackgroundIndex() const;
  bool MayUseIndexes() const;
  bool FitsIndex(bool hasFileNames) const;
  bool HasStemsOfQuery(const CHXPathName& definition) const;
  bool IsModified() const;
  bool PrefersCachedIndex() const;
  bool MayUseCachedIndex() const;
  bool MayPartLettersFromMarks() const;
  bool EmbeddedIndexPartsLetters(const CHXPathName& definition) const;
  bool CachedIndexPartsLetters() const;
  std::optional<EmbeddedIndexFiles> GetEmbeddedIndexFiles() const;

  void ProcessJobEmbeddedIndex(const EmbeddedIndexFiles& files) const;
  void ProcessJobIndexed() const;
  void ProcessJobRegular() const;

  const QueryReference query_;
  DocumentSource source_;
  OwnedDocument opened_;
  PDDoc doc_ = nullptr;  // That one, or the viewer's.
  CachedIndex cached_;
  bool hasEmbeddedIndex_ = false;
};

// Collects the paths of a walk over attachments.
bool MakeAttachmentArrayProc(const CHXPathName& path, std::vector<CHXPathName>& paths);
// Every attachment is searched under its own path, whatever its kind.
inline bool GetRootPathOfAttachment() { return false; }
inline bool IsNonPDFDocConsideredForSearch() { return true; }

}  // namespace quelvix
