#include "search/finders/document_finder.h"

#include <utility>

#include "common/documents/attachment_chain.h"
#include "common/documents/attachments.h"
#include "common/documents/book_keeper.h"
#include "common/documents/document_facts.h"

namespace quelvix {

DocumentFinder::DocumentFinder(JobKind kind, const DocumentSource& source, SearchQueryKey key)
    : CFindBase(kind, source.viewerDoc, source.path, key),
      fileNameMatched_(source.fileNameMatched),
      searchAttachment_(source.searchAttachment) {}

void DocumentFinder::ReportAbandoned() {
  StartDocument();
  CallClientStatusDocSkipped();
  CallClientStatusDocEnd();
}

void DocumentFinder::StartDocument() {
  if (!std::exchange(started_, true)) CallClientStatusDocStart();
}

bool DocumentFinder::OpenDocument() {
  if (!Document()) AdoptDocument(TryOpenDocument(Path()));
  return Document() != nullptr;
}

void DocumentFinder::HandOnAttachments() {
  bool handedOn = false;
  if (DocQualifiesForProcessingAttachment(Path(), Record().where, Record().wholeCollection,
                                          Query()->searchInitiatedLevel)) {
    ProcessAttachments(Document(), kAllAttachments, [&](const CHXPathName& attachment) {
      if (!attachment || !IsPathInRefinePaths(attachment, Record())) return true;
      if (Guarded([&] { searchAttachment_(attachment, Key()); })) {
        ReportSkipped(*Query(), attachment);
      }
      handedOn = true;
      return true;
    });
  }

  if (!gpSPDDocBookKeeper) return;
  if (IsPathAnAttachment(Path())) gpSPDDocBookKeeper->BookKeepParentDocOfAttachment(Path());
  if (handedOn) gpSPDDocBookKeeper->BookKeepThisDoc(Document());
}

bool DocumentFinder::IsHitByName() const {
  return fileNameMatched_ && gpQueryDataManager->IsMatchingJustFileName(Key());
}

}  // namespace quelvix
