/*
 * Runs the search of one document as a state machine that DoWork moves on by one step per call,
 * answering true while more steps are wanted. The steps open the document, check the criteria, set
 * up the word search and then read a page at a time. A step whose pages have not arrived returns
 * the current state and is tried again at the next call. Criteria and word search share pending_,
 * from which hits go to the client once the document is known to match.
 */
#include "search/finders/pages/unindexed_find.h"

#include <utility>

#include "common/documents/document_facts.h"
#include "common/documents/non_pdf_documents.h"
#include "search/finders/pages/criteria_check.h"
#include "support/platform/atoms.h"
#include "support/script/regular_expression.h"

namespace quelvix {
namespace {

std::vector<HXAtom> ContentKindsOf(uint32_t where, bool isPdf) {
  const std::pair<uint32_t, HXAtom> ofPdf[] = {
      {kWhereText, Text_K},
      {kWhereBookmarks, Bookmarks_K},
      {kWhereComments, Markup_K},
      {kWhereXmp, DocXMP_K},
      {kWhereSignatures, Signatures_K},
      {kWhereInfo, DocInfoWithFieldNames_K},
      {kWhereExif, JPEG_Exif_K},
      {kWhereObjects, ObjMetadata_K},
  };
  std::vector<HXAtom> kinds;
  if (isPdf) {
    for (const auto& [bit, kind] : ofPdf) {
      if (where & bit) kinds.push_back(kind);
    }
  } else {
    // Outside PDF the single kind stands for all the content, whichever bits are set in `where`;
    // only the manifest bit still adds a kind.
    kinds.push_back(ExternalDoc_K);
  }
  if (where & kWhereManifest) kinds.push_back(ManifestData_K);
  return kinds;
}

}  // namespace

CUnIndexedFind::CUnIndexedFind(const DocumentSource& source, SearchQueryKey key)
    : DocumentFinder(JobKind::kUnindexed, source, key), isPdf_(source.isPdf) {
  if (source.viewerDoc && host::IsExternalViewerDoc(source.viewerDoc)) {
    arrivals_.emplace(source.viewerDoc, Document());
  }
}

CUnIndexedFind::~CUnIndexedFind() {
  // The word search was built on this document, so it goes before the document is taken from the
  // manager.
  search_.reset();
  if (!isPdf_ && gpNonPDFDocManager) gpNonPDFDocManager->RemoveThisDoc(Document());
}

bool CUnIndexedFind::DoWork() {
  if (arrivals_ && arrivals_->IsClosing()) return false;
  if (Record().Has(kOptionRegularExpression) && !ESHFTInit()) return false;

  state_ = TakeStep();
  // Only a document that is done gets an end status and may be counted as a hit; a dropped one
  // ends the job without either.
  if (state_ != State::kDone) return state_ != State::kDropped;
  CallClientStatusDocEnd();
  if (isHit_) CountDocumentHit();
  return false;
}

CUnIndexedFind::State CUnIndexedFind::TakeStep() {
  if (IsStopped() || (arrivals_ && arrivals_->HasFailed())) {
    // A search stopped before Begin has run still starts the document, so that the end status sent
    // by DoWork has a start before it. Hits still pending are not sent.
    StartDocument();
    return State::kDone;
  }
  switch (state_) {
    case State::kNew: return Begin();
    case State::kCheckingCriteria: return CheckCriteria();
    case State::kStartingUp:
      return Query()->words.isEmpty() ? ReportWithoutWords() : DocumentStartup();
    case State::kSearching: return ProcessNextPage();
    default: return state_;
  }
}

CUnIndexedFind::State CUnIndexedFind::Begin() {
  StartDocument();
  if (!Document() && !Path()) return State::kDropped;
  const bool isOpen = isPdf_ ? OpenDocument() : EmulateDocument();
  if (isOpen) HandOnAttachments();
  // Guarded answers true when the call failed, so a document whose pages cannot be counted is
  // skipped like one that did not open.
  if (!isOpen || Guarded([this] { pageCount_ = host::CountPages(Document()); })) {
    CallClientStatusDocSkipped();
    return State::kDropped;
  }
  return State::kCheckingCriteria;
}

bool CUnIndexedFind::EmulateDocument() {
  if (!gpNonPDFDocManager) return false;
  Guarded([this] {
    OwnedDocument dummy(host::NewDocument());
    if (gpNonPDFDocManager->AddThisDoc(Path(), dummy.get())) AdoptDocument(std::move(dummy));
  });
  // Tells success by the adopted document, which covers both a refusal by the manager and an error
  // inside Guarded.
  return Document() != nullptr;
}

CUnIndexedFind::State CUnIndexedFind::CheckCriteria() {
  if (Record().Criteria().empty()) return State::kStartingUp;
  // A criterion may have to read every page within this step.
  if (!HasArrived(pageCount_ - 1)) return state_;

  const CriteriaVerdict verdict = CriteriaCheck(*this, Stemmer(), pending_).MatchCriteria(isPdf_);
  criterionMatched_ = verdict == CriteriaVerdict::kMatched;
  // A failed criterion leads to kDone, not kDropped, so the client still hears of the document's
  // end.
  return verdict == CriteriaVerdict::kFailed ? State::kDone : State::kStartingUp;
}

CUnIndexedFind::State CUnIndexedFind::ReportWithoutWords() {
  SendFirstHitNotification();
  if (!pending_.IsEmpty()) {
    DispatchAllPendingHits();
  } else if (IsHitByName()) {
    // isHit_ stays false here, so DoWork does not count a hit by name, unlike one by criterion
    // alone.
    CallClientResults(nullptr);
  } else if (criterionMatched_) {
    CallClientResults(nullptr);
    isHit_ = true;
  }
  return State::kDone;
}

CUnIndexedFind::State CUnIndexedFind::DocumentStartup() {
  const std::vector<HXAtom> kinds = ContentKindsOf(Record().where, isPdf_);
  if (kinds.empty()) return State::kDropped;
  order_ = PageOrder(pageCount_, Record().startPage);
  const int32_t before = order_.Start() - 1;
  // ReadBeforeStart reads backwards from the page before the start, so that page must be there
  // first. A start at page 0 gives -1, and both the wait and the reading are left out.
  if (before >= 0 && !HasArrived(before)) return state_;
  search_.emplace(*Query(), Document(), kinds, Stemmer(), pending_);
  if (before >= 0) search_->ReadBeforeStart(order_.Start());
  return State::kSearching;
}

CUnIndexedFind::State CUnIndexedFind::ProcessNextPage() {
  const int32_t page = order_.Page();
  // The wait comes before the progress call and Advance, so that a repeated step neither reports
  // the page twice nor skips it.
  if (!HasArrived(page)) return state_;
  CallClientStatusDocProgress(page, pageCount_, order_.PagesDone());

  // What lies outside the pages is no page: the search goes on to the first that has hits.
  const bool isPage = page != kDocumentLevel;
  const bool isEnd = !order_.Advance();
  bool isLast = isEnd || (Record().onePage && isPage);
  switch (search_->GetHitsFromNextPage(page)) {
    case PageOutcome::kHitsToReport:
      SendFirstHitNotification();
      DispatchPendingHitsTillThisPage(page);
      isLast = isLast || (Record().firstHit && isPage);
      break;
    case PageOutcome::kHitsAtEnd:
      // Words on later pages may still bring in hits near the first ones, so a first-hit search
      // goes on until that page's hits are complete.
      isLast = isLast || (Record().firstHit && search_->IsFirstPageComplete());
      break;
    // A page whose words cannot be read is reported, and the search goes on with the next.
    case PageOutcome::kFailed: CallClientErrorExtractingWords(page); break;
    case PageOutcome::kNothing: break;
  }
  // A search begun at page 3 ends on page 2 after wrapping, so the pages from 3 on are read again
  // to find what lies near its last words. This must precede DocumentEndCleanup, which collects
  // the kept hits.
  if (isEnd && order_.Start() > 0) search_->ReadAfterEnd(order_.Start(), pageCount_);
  return isLast ? DocumentEndCleanup() : state_;
}

// Hits that are still pending count only when the document has matched.
CUnIndexedFind::State CUnIndexedFind::DocumentEndCleanup() {
  if (search_->AddProximityHitsToPendingHits()) SendFirstHitNotification();
  // Without an announcement the document has not matched, as when only some of the required words
  // were found, and its pending hits are never sent.
  if (announced_) DispatchAllPendingHits();
  search_.reset();
  return State::kDone;
}

CStemmer* CUnIndexedFind::Stemmer() {
  if (!Record().Has(kOptionStemming)) return nullptr;
  // Made at first use and then shared by the criteria check and the word search. The pointer lasts
  // as long as this object.
  if (!stemmer_) stemmer_.emplace();
  return &*stemmer_;
}

void CUnIndexedFind::SendFirstHitNotification() {
  // Only the first call gets past this line, so callers may announce at each hit.
  if (std::exchange(announced_, true)) return;
  CallClientStatusDocRelavancy(1.0F);
  CallClientStatusDocCreationDate(PDDocGetHXDate(Document(), "CreationDate", false).get());
  CallClientStatusDocModDate(PDDocGetHXDate(Document(), "ModDate", false).get());
  SendDocInfo();
}

void CUnIndexedFind::SendDocInfo() const {
  CallClientStatusDocTitle(PDDocGetField(Document(), "Title").get());
  CallClientStatusDocAuthor(PDDocGetField(Document(), "Author").get());
  CallClientStatusDocSubject(PDDocGetField(Document(), "Subject").get());
  CallClientStatusDocKeywords(PDDocGetField(Document(), "Keywords").get());
}

void CUnIndexedFind::DispatchPendingHitsTillThisPage(int32_t page) {
  Dispatch(pending_.TakeTillThisPage(page, order_.Start()));
}

void CUnIndexedFind::DispatchAllPendingHits() { Dispatch(pending_.TakeAll(order_.Start())); }

void CUnIndexedFind::Dispatch(std::vector<PageHits> pages) {
  for (PageHits& page : pages) {
    CallClientResults(page);
    // Set only when a page is really sent: an empty list leaves the document uncounted.
    isHit_ = true;
  }
}

}  // namespace quelvix
