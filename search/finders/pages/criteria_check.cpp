/*
 * Judges one document against a query's criteria, one after another, and merges the verdicts. The
 * first kFailed ends the check; otherwise one kMatched is enough to lift the whole result from
 * kPassed to kMatched. Dates are read from the document and attachment names from the finder's
 * path, while other kinds are read through a PageReader that is limited to one kind of content.
 * Their words are then matched, or, for a manifest's dates and numbers, compared as values. Hits
 * enter pending_ as soon as they are found, so those of an earlier criterion are still there when
 * a later one fails.
 */
#include "search/finders/pages/criteria_check.h"

#include "common/documents/attachments.h"
#include "common/documents/document_facts.h"
#include "search/finders/document_finder.h"
#include "search/finders/pages/field_filter.h"
#include "search/query_string/criteria_checks.h"
#include "support/platform/atoms.h"

namespace quelvix {
namespace {

// Any type but date and number counts as text, so a data type added later would be searched as a
// phrase.
bool IsText(const _t_SearchCriteria& criterion) {
  return criterion.dataType != kDataDate && criterion.dataType != kDataNumber;
}

CHXText WordsOf(const _t_SearchCriteria& criterion) {
  if (IsText(criterion)) return CHXText(criterion.value.text);
  if (criterion.dataType == kDataNumber) return CHXText(criterion.value.number);
  const OwnedDate date(host::NewDate());
  host::SetDateFromRecord(date.get(), &criterion.value.date);
  const HostBlock<char> text(host::CopyDateString(date.get(), kDateFormPdf));
  return {text.get(), CHXText::kPdfString};
}

}  // namespace

// A query without criteria ends as kPassed, for a PDF or not. If the file is not a PDF, the first
// criterion that has a kind makes it fail.
CriteriaVerdict CriteriaCheck::MatchCriteria(bool isPdf) {
  CriteriaVerdict all = CriteriaVerdict::kPassed;
  for (const _t_SearchCriteria& criterion : query_.Criteria()) {
    if (criterion.kind == kCriterionNone) continue;
    const CriteriaVerdict one = isPdf ? MatchCriterion(criterion) : CriteriaVerdict::kFailed;
    if (one == CriteriaVerdict::kFailed) return one;
    // Only kMatched is taken over, so a later kPassed cannot undo an earlier match.
    if (one == CriteriaVerdict::kMatched) all = one;
  }
  return all;
}

CriteriaVerdict CriteriaCheck::MatchCriterion(const _t_SearchCriteria& criterion) {
  switch (criterion.kind) {
    case kCriterionCreationDate: return MatchDate(criterion, "CreationDate", kInfoCreationDate);
    case kCriterionModDate: return MatchDate(criterion, "ModDate", kInfoModDate);
    case kCriterionFileName: return MatchAttachmentName(criterion);
    default: return MatchSingleCriteriaWithPDFS(criterion);
  }
}

// A date that meets the criterion still gives kPassed, not kMatched; what records the match is the
// pending hit on the field.
CriteriaVerdict CriteriaCheck::MatchDate(const _t_SearchCriteria& criterion, const char* key,
                                         HXInfoField field) {
  if (criterion.dataType != kDataDate) return CriteriaVerdict::kPassed;
  const HXTimeRec date = PDDocGetDate(finder_.Document(), key, true);
  // A document without the date is not of the day that "not" denies, as in an index.
  if (date.year == 0 || date.month == 0 || date.day == 0) {
    // A zero year, month or day means that there is no date to compare, so this must be settled
    // before CompareCriteriaDate.
    return criterion.op == kOperatorIsNot ? CriteriaVerdict::kMatched : CriteriaVerdict::kPassed;
  }
  if (!CompareCriteriaDate(criterion.value.date, criterion.op, date)) {
    return CriteriaVerdict::kFailed;
  }
  pending_.AddDocInfoPendingHit(field);
  return CriteriaVerdict::kPassed;
}

// The folder walk has judged the names of plain files. An attachment whose name fails is left out,
// as an index leaves it out.
CriteriaVerdict CriteriaCheck::MatchAttachmentName(const _t_SearchCriteria& criterion) const {
  if (!IsFileNameCriterion(criterion) || !IsPathAnAttachment(finder_.Path())) {
    return CriteriaVerdict::kPassed;
  }
  return CompareAttachmentFileName(criterion, finder_.Path()) ? CriteriaVerdict::kMatched
                                                              : CriteriaVerdict::kFailed;
}

// The flag given to MatchTextCriteriaUsingPDFS says whether the pages are read too, or only the
// content outside them. A manifest criterion goes by its data type: text is matched as words, a
// date or number is compared as a value.
CriteriaVerdict CriteriaCheck::MatchSingleCriteriaWithPDFS(const _t_SearchCriteria& criterion) {
  switch (criterion.kind) {
    case kCriterionAuthor:
    case kCriterionTitle:
    case kCriterionKeywords:
    case kCriterionSubject:
      return MatchTextCriteriaUsingPDFS(DocInfoWithFieldNames_K, false, criterion);
    case kCriterionBookmarks: return MatchTextCriteriaUsingPDFS(Bookmarks_K, false, criterion);
    case kCriterionXmp: return MatchTextCriteriaUsingPDFS(DocXMP_K, false, criterion);
    case kCriterionManifest:
      return IsText(criterion) ? MatchTextCriteriaUsingPDFS(ManifestData_K, false, criterion)
                               : MatchManifestValue(criterion);
    case kCriterionExif: return MatchTextCriteriaUsingPDFS(JPEG_Exif_K, true, criterion);
    case kCriterionComments: return MatchTextCriteriaUsingPDFS(Markup_K, true, criterion);
    case kCriterionObjects: return MatchTextCriteriaUsingPDFS(ObjMetadata_K, true, criterion);
    default: return CriteriaVerdict::kPassed;
  }
}

CriteriaVerdict CriteriaCheck::MatchTextCriteriaUsingPDFS(HXAtom kind, bool isOnPages,
                                                          const _t_SearchCriteria& criterion) {
  // Without an atom there is no content to select, so the criterion is passed over rather than
  // failed.
  if (kind == kNullAtom) return CriteriaVerdict::kPassed;
  const bool isText = IsText(criterion);
  // Text has no before or after, so such a criterion cannot be met.
  if (isText && (criterion.op == kOperatorBefore || criterion.op == kOperatorAfter)) {
    return CriteriaVerdict::kFailed;
  }
  // A text must be found as a phrase, whereas for a date or number any one of its words is enough.
  WordMatcher matcher(WordsOf(criterion).get(), query_, isText ? kMatchPhrase : kMatchAnyWord,
                      stemmer_);
  if (matcher.QueryWordCount() == 0) return CriteriaVerdict::kPassed;

  const bool negated = isText && criterion.op == kOperatorIsNot;
  const PageReader reader(finder_.Document(), {&kind, 1});
  // kDocumentLevel comes just before page 0. With an end of 0 the loop reads only the content
  // outside the pages; with three pages on the list it reads that content, then pages 0, 1 and 2.
  const int32_t endPage = isOnPages ? reader.PageCount() : 0;
  bool found = false;
  for (int32_t page = kDocumentLevel; page < endPage; ++page) {
    PageHits hits{page, SearchPage(reader, page, matcher, criterion)};
    if (hits.hits.empty()) continue;
    // One hit disproves "is not", so the remaining pages need no reading and the hit never becomes
    // pending.
    if (negated) return CriteriaVerdict::kFailed;
    found = true;
    pending_.Add(std::move(hits));
  }
  // A negated criterion gets here only if no page had a hit, which is what it asks for.
  return found || negated ? CriteriaVerdict::kMatched : CriteriaVerdict::kFailed;
}

// A document that lacks the field passes "not", as it does in an index, and gets no hit of its own.
CriteriaVerdict CriteriaCheck::MatchManifestValue(const _t_SearchCriteria& criterion) {
  if (ManifestData_K == kNullAtom) return CriteriaVerdict::kPassed;
  const HXAtom kind = ManifestData_K;
  const PageReader reader(finder_.Document(), {&kind, 1});
  FieldValues values = CheckFieldValues(ReadWords(reader, kDocumentLevel), criterion);
  if (!values.hits.empty()) {
    pending_.Add({kDocumentLevel, std::move(values.hits)});
    return CriteriaVerdict::kMatched;
  }
  // For "is not 5", a manifest without such a number matches without a hit, but one whose values
  // were all turned down by the comparison fails. isHeld tells the two apart.
  return criterion.op == kOperatorIsNot && !values.isHeld ? CriteriaVerdict::kMatched
                                                          : CriteriaVerdict::kFailed;
}

// Progress counts the content outside the pages as a step of its own: 0 steps are done when it is
// read, 1 at page 0. If the host raises an error, the client is told and the list stays empty, so
// the search goes on as if the page had no words.
WordList CriteriaCheck::ReadWords(const PageReader& reader, int32_t page) const {
  finder_.CallClientStatusDocProgress(page, reader.PageCount(), page - kDocumentLevel);
  WordList list;
  if (Guarded([&] { list = reader.Words(page); })) finder_.CallClientErrorExtractingWords(page);
  return list;
}

std::vector<SearchWordHit> CriteriaCheck::SearchPage(const PageReader& reader, int32_t page,
                                                     WordMatcher& matcher,
                                                     const _t_SearchCriteria& criterion) {
  // The list must live until HitsOf is done, because words_ holds handles borrowed from it. The
  // next load clears them before they are used again.
  const WordList list = ReadWords(reader, page);
  if (IsAboutOneField(criterion)) {
    LoadFieldWords(list, criterion, words_);
  } else {
    words_.Load(list, page);
  }
  return HitsOf(matcher.Match(words_), words_, reader);
}

}  // namespace quelvix
