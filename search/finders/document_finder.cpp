#include "search/finders/document_finder.h"

#include <algorithm>
#include <utility>

#include "common/documents/attachment_chain.h"
#include "common/documents/attachments.h"
#include "common/documents/book_keeper.h"
#include "common/documents/document_facts.h"
#include "common/documents/file_names.h"

namespace quelvix {

bool CompareAttachmentFileName(const _t_SearchCriteria& criterion, const CHXPathName& attachment) {
  return CompareCriteriaFileName(criterion.value.text, criterion.op,
                                 OutermostCarrierOf(attachment));
}

DocumentFinder::DocumentFinder(JobKind kind, const DocumentSource& source, SearchQueryKey key)
    : CFindBase(kind, source.viewerDoc, source.path, key), source_(source) {}

void DocumentFinder::ReportAbandoned() {
  StartDocument();
  CallClientStatusDocSkipped();
  CallClientStatusDocEnd();
}

void DocumentFinder::ReportLeftOut(int32_t limit) {
  StartDocument();
  CallClientStatusDocSkipped(limit);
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
      if (Guarded([&] { source_.searchDocument({.path = attachment}, Key()); })) {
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

void DocumentFinder::SearchAgain() const {
  if (Guarded([this] { source_.searchDocument(source_, Key()); })) ReportSkipped(*Query(), Path());
}

bool DocumentFinder::MatchFileNameCriteria() const {
  return !IsPathAnAttachment(Path()) ||
         std::ranges::all_of(Record().Criteria(), [this](const _t_SearchCriteria& criterion) {
           return !IsFileNameCriterion(criterion) || CompareAttachmentFileName(criterion, Path());
         });
}

// A query of nothing but file names has one at least, which an attachment that passes has met.
bool DocumentFinder::IsHitByName() const {
  const bool isNameMatched =
      source_.fileNameMatched || (IsPathAnAttachment(Path()) && MatchFileNameCriteria());
  return isNameMatched && gpQueryDataManager->IsMatchingJustFileName(Key());
}

}  // namespace quelvix
