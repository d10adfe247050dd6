#pragma once

#include "search/finders/find_base.h"

namespace quelvix {

struct DocumentSource;

// Queues the finder that suits a document, as things stand now.
using SearchDocumentProc = void (*)(const DocumentSource& source, SearchQueryKey key);

// What a finder for one document is told by whoever chose it.
struct DocumentSource {
  QVBaseDocument viewerDoc = nullptr;  // Or else the path.
  CHXPathName path;
  bool isPdf = true;
  bool fileNameMatched = false;  // The query has file-name criteria, and the name meets them.
  SearchDocumentProc searchDocument = nullptr;
};

// Whether a file-name criterion speaks for an attachment. It goes by the name of the plain file
// that carries it, which is the name that an index holds for it.
bool CompareAttachmentFileName(const _t_SearchCriteria& criterion, const CHXPathName& attachment);

// What the finders that search a single document have in common.
class DocumentFinder : public CFindBase {
 public:
  void ReportAbandoned() override;
  void ReportLeftOut(int32_t limit) override;

 protected:
  DocumentFinder(JobKind kind, const DocumentSource& source, SearchQueryKey key);

  // Tells the client of the start once, however often it is called.
  void StartDocument();
  // Opens the document unless it is open.
  bool OpenDocument();
  // Gives each attachment that the query covers a job of its own.
  void HandOnAttachments();
  // Gives the document a new job, chosen as the first one was.
  void SearchAgain() const;
  // False for an attachment whose name fails a file-name criterion. The folder walk has judged the
  // names of plain files.
  bool MatchFileNameCriteria() const;
  // Whether the name alone makes the document a hit. It is then counted as one.
  bool IsHitByName() const;

 private:
  const DocumentSource source_;
  bool started_ = false;
};

}  // namespace quelvix
