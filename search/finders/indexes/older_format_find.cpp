/*
 * Lets the host's older search facility do a whole search in the first step, then hands its result
 * on piece by piece. `result_` owns all that the facility allocated and also marks that the search
 * is done; the position members walk through it on later calls. The pointers passed to the client
 * belong to that result, which stays until the finder goes or searches anew.
 */
#include "search/finders/indexes/older_format_find.h"

#include <utility>

namespace quelvix {
namespace {

// Frees what the facility allocated for one document; the owners free the rest as they go.
void Free(const LegacyDocumentHits& document) {
  // The hits hang on the pages, so they are freed before the page array.
  for (int32_t i = 0; i < document.pageCount; ++i) HXIfNotNullFree(document.pages[i].hits);
  HXIfNotNullFree(document.pages);
  const CHXPathName path = CHXPathName::Adopt(document.path, document.fileSys);
  const OwnedDate creationDate(document.creationDate);
  const OwnedDate modificationDate(document.modificationDate);
  const OwnedText title(document.title);
}

}  // namespace

void CKorvaneIndexFind::ResultDeleter::operator()(LegacySearchResult* result) const {
  // Declared first and so destroyed last: the lines below still read the block.
  const HostBlock<LegacySearchResult> block(result);
  const OwnedText message(result->errorMessage);
  for (int32_t i = 0; i < result->documentCount; ++i) Free(result->documents[i]);
  HXIfNotNullFree(result->documents);
}

bool CKorvaneIndexFind::DoWork() {
  if (!result_) return SearchIndex();
  if (current_ == result_->documentCount) return false;

  const LegacyDocumentHits& document = result_->documents[current_];
  if (std::exchange(isNewDocument_, false)) {
    // Left out before its start was reported, so it gets no end either.
    if (!ReportFacts(document)) MoveToNextDocument();
  } else if (nextPage_ < document.pageCount) {
    CallClientResults(&document.pages[nextPage_++]);
  } else {
    ReportEnd(document);
    MoveToNextDocument();
  }
  return true;
}

void CKorvaneIndexFind::ReportAbandoned() {
  SetHXPathName(definition_);
  CallClientResults(nullptr, true);
}

bool CKorvaneIndexFind::SearchIndex() {
  // Without the facility the index is reported as one that could not be searched.
  if (!gKorvaneHFT) {
    ReportAbandoned();
    return false;
  }
  result_.reset(legacy::SearchInIndex(definition_.get(), definition_.fileSys(),
                                      Query()->words.get(), &Record()));
  if (!result_) return false;
  if (result_->documentCount > 0) return true;
  // The message is passed on only when there are no documents; otherwise the hits are reported
  // without it.
  if (result_->errorMessage) FailQuery(result_->errorMessage);
  return false;
}

bool CKorvaneIndexFind::ReportFacts(const LegacyDocumentHits& document) {
  // Made without Adopt, because Free adopts the same path when the result goes.
  const CHXPathName path(document.path, document.fileSys);
  if (!path || !Record().Admits(path)) return false;
  SetHXPathName(path);
  CallClientStatusDocStart();
  CallClientStatusDocProgress(0, 1, 0);
  CallClientStatusDocRelavancy(document.relevance);
  CallClientStatusDocModID(document.modificationId);
  CallClientStatusDocCreationDate(document.creationDate);
  CallClientStatusDocModDate(document.modificationDate);
  CallClientStatusDocTitle(document.title);
  return true;
}

void CKorvaneIndexFind::ReportEnd(const LegacyDocumentHits& document) const {
  // A document without page hits still gets one empty result before its end.
  if (document.pageCount <= 0) CallClientResults(nullptr);
  CallClientStatusDocEnd();
  CountDocumentHit();
}

void CKorvaneIndexFind::MoveToNextDocument() {
  ++current_;
  isNewDocument_ = true;
  nextPage_ = 0;
}

}  // namespace quelvix
