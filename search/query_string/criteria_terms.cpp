/*
 * Writes a query's criteria as terms in the engine's syntax. TermOf chooses by kind: text becomes
 * a words query placed under a field's tag, while dates and numbers become ranges between the
 * edges of what an index holds. An empty string means that a criterion yields no term, and it is
 * passed up without being negated or bracketed. IndexesCanTell and IndexesCanTellAll answer
 * separately whether an index can decide the criteria at all.
 */
#include "search/query_string/criteria_terms.h"

#include <algorithm>
#include <span>

#include "common/words/field_values.h"
#include "common/words/normalization.h"
#include "common/words/word_keys.h"
#include "search/query_string/hex_terms.h"
#include "search/query_string/words_query.h"

namespace quelvix {
namespace {

constexpr auto kLastDay = static_cast<uint32_t>(kLastIndexedDay);
// The edges take the same conversion as the criterion's number, so that all three can be compared
// and written in one range.
const uint32_t kLowestBiasedNumber = IndexedNumberOf(kLowestIndexedNumber);
const uint32_t kHighestBiasedNumber = IndexedNumberOf(kHighestIndexedNumber);

// Holds for every document for which the term does not.
std::string Negated(const std::string& term) {
  // NOT needs a left operand, and the page marker serves as one.
  return "(" + GetHexTag(kPageMarker) + " ! " + term + ")";
}

std::string NegatedIfAsked(const std::string& term, SearchCriteriaOpType op) {
  // An empty term stays empty, since its negation would be a NOT with nothing on its right.
  return op == kOperatorIsNot && !term.empty() ? Negated(term) : term;
}

// Both ends are inclusive. For 7 between 0 and 100, before gives "0 - 6" and after gives "8 -
// 100". The arithmetic is unsigned, so a caller must not ask for what lies before 0 or after the
// largest value. IsNot gets the same range as Is, and the caller negates it.
std::string RangeOf(SearchCriteriaOpType op, uint32_t value, uint32_t lowest, uint32_t highest) {
  switch (op) {
    case kOperatorIs:
    case kOperatorIsNot: return std::to_string(value);
    case kOperatorBefore: return std::to_string(lowest) + " - " + std::to_string(value - 1);
    case kOperatorAfter: return std::to_string(value + 1) + " - " + std::to_string(highest);
  }
  return {};
}

// Null for other data types, so that a number or date is never read as text.
HXText TextValueOf(const _t_SearchCriteria& criterion) {
  return criterion.dataType == kDataText ? criterion.value.text : nullptr;
}

std::string DateTerm(const _t_SearchCriteria& criterion, HXInfoField field) {
  if (criterion.dataType != kDataDate) return {};
  return CreateDateCriteriaQuery(GetFieldTag(field), criterion.op, criterion.value.date);
}

// Only these two kinds are written as number terms, so only they need the check against the edges
// of the numbers.
bool IsNumberCriterion(const _t_SearchCriteria& criterion) {
  return (criterion.kind == kCriterionCustomField || criterion.kind == kCriterionManifest) &&
         criterion.dataType == kDataNumber;
}

bool IsDateCriterion(const _t_SearchCriteria& criterion) {
  return criterion.dataType == kDataDate &&
         (criterion.kind == kCriterionCreationDate || criterion.kind == kCriterionModDate ||
          criterion.kind == kCriterionCustomField || criterion.kind == kCriterionManifest);
}

// An edge of what an index holds stands for the values beyond it too, so a condition that an edge
// value meets for some of them and not for others cannot be told.
bool IsWithinEdges(SearchCriteriaOpType op, int64_t value, int64_t lowest, int64_t highest) {
  // Take edges of 0 and 100, where 100 also stands for 150. Is 100 cannot be told, because 150
  // would look equal.
  switch (op) {
    case kOperatorIs:
    case kOperatorIsNot: return lowest < value && value < highest;
    // Before 100 can be told, since whatever is held as 100 fails it. Before 0 cannot, as a value
    // of -5 is held as 0 as well.
    case kOperatorBefore: return lowest < value && value <= highest;
    // The mirror image: after 0 can be told, after 100 cannot.
    case kOperatorAfter: return lowest <= value && value < highest;
  }
  return true;
}

// Wildcards on both sides let the part match anywhere in the name. The separator is written as its
// two hex digits, to follow the tag as it does in a key.
std::string FileNameTerm(Variant variant, WordView part) {
  const std::string tag = std::string(kFileNameTag) + static_cast<char>(variant);
  return ConvertQuery(tag) + GetHigherHexChar(kKeySeparator) + GetLowerHexChar(kKeySeparator) +
         kWildcard + DigitsOf(part) + kWildcard;
}

}  // namespace

// Before 7 with bounds of 0 and 100 puts ".0 - 6#" after the tag. Without a tag, or with an
// unknown operator, there is no term.
std::string CreateNumberQuery(std::string_view tag, SearchCriteriaOpType op, uint32_t value,
                              uint32_t lowerBound, uint32_t upperBound) {
  const std::string range = RangeOf(op, value, lowerBound, upperBound);
  if (tag.empty() || range.empty()) return {};
  // The engine's conversion would read a digit or a '#' in a field's name as part of the syntax.
  return NegatedIfAsked(std::string(kNumberSectionStart) + GetHexTag(tag) + "." + range + "#", op);
}

std::string CreateDateCriteriaQuery(std::string_view tag, SearchCriteriaOpType op,
                                    const HXTimeRec& date) {
  const auto day = static_cast<uint32_t>(GetNumDaysFromBase(date));
  // Nothing is indexed before day 1, and the day before day 0 would wrap round to the last.
  return CreateNumberQuery(tag, op, op == kOperatorBefore ? std::max(day, 1U) : day, 0, kLastDay);
}

bool IndexesCanTell(const _t_SearchCriteria& criterion) {
  if (IsNumberCriterion(criterion)) {
    return IsWithinEdges(criterion.op, criterion.value.number, kLowestIndexedNumber,
                         kHighestIndexedNumber);
  }
  if (IsDateCriterion(criterion)) {
    return IsWithinEdges(criterion.op, DayNumberOf(criterion.value.date), kFirstIndexedDay,
                         kLastIndexedDay);
  }
  // Other criteria have no edges to fall foul of. The marks typed in their text are looked at in
  // IndexesCanTellAll.
  return true;
}

bool IndexesCanTellAll(const _t_SrchQueryDataPriv& query) {
  // A missing array counts as no criteria, for which the answer is true.
  const std::span criteria(query.criteria, query.criteria ? query.criteriaCount : 0);
  return std::ranges::all_of(criteria, [&](const _t_SearchCriteria& criterion) {
    return IndexesCanTell(criterion) &&
           KeysHoldTypedMarks(TextValueOf(criterion), query.options, kMatchPhrase);
  });
}

std::string CriteriaTerms::TermOf(const _t_SearchCriteria& criterion) const {
  switch (criterion.kind) {
    case kCriterionCreationDate: return DateTerm(criterion, kInfoCreationDate);
    case kCriterionModDate: return DateTerm(criterion, kInfoModDate);
    case kCriterionAuthor: return CreateDocInfoCriteriaTextQuery(criterion, kInfoAuthor);
    case kCriterionTitle: return CreateDocInfoCriteriaTextQuery(criterion, kInfoTitle);
    case kCriterionKeywords: return CreateDocInfoCriteriaTextQuery(criterion, kInfoKeywords);
    case kCriterionSubject: return CreateDocInfoCriteriaTextQuery(criterion, kInfoSubject);
    case kCriterionExif: return CreateTextCriteriaQuery(criterion, kWhereExif);
    case kCriterionBookmarks: return CreateTextCriteriaQuery(criterion, kWhereBookmarks);
    case kCriterionComments: return CreateTextCriteriaQuery(criterion, kWhereComments);
    case kCriterionXmp: return CreateTextCriteriaQuery(criterion, kWhereXmp);
    case kCriterionObjects: return CreateTextCriteriaQuery(criterion, kWhereObjects);
    case kCriterionFileName: return CreateFileNameQuery(criterion);
    case kCriterionTag: return CreateTagQuery(criterion);
    case kCriterionCustomField:
    case kCriterionManifest: return CreateCustomFieldQuery(criterion);
    default: return {};
  }
}

std::string CriteriaTerms::CreateTextCriteriaQuery(const _t_SearchCriteria& criterion,
                                                   uint32_t where) const {
  const std::string words =
      CreateWordsQueryString(query_, TextValueOf(criterion), where, kMatchPhrase, dialect_);
  // The brackets make the words a single operand, so that a negation covers all of them.
  return words.empty() ? words : NegatedIfAsked("(" + words + ")", criterion.op);
}

std::string CriteriaTerms::TextUnder(const std::string& prefix,
                                     const _t_SearchCriteria& criterion) const {
  // The words are first written as a search of the text, and the prefix then puts them under the
  // field.
  return Replace0x54WithOtherObject(CreateTextCriteriaQuery(criterion, kWhereText), prefix);
}

std::string CriteriaTerms::CreateDocInfoCriteriaTextQuery(const _t_SearchCriteria& criterion,
                                                          uint16_t field) const {
  return TextUnder(ConvertQuery(std::string(GetFieldTag(field))), criterion);
}

std::string CriteriaTerms::CreateTagQuery(const _t_SearchCriteria& criterion) const {
  const std::string name = CHXTextRef(criterion.name).utf8();
  if (name.empty()) return {};
  // The name comes from the client, so it goes through GetHexTag, unlike the built-in field tags,
  // which go through ConvertQuery.
  return TextUnder(GetHexTag(std::string(kStructureTagPrefix) + name), criterion);
}

std::string CriteriaTerms::CreateCustomFieldQuery(const _t_SearchCriteria& criterion) const {
  const std::string tag = CHXTextRef(criterion.name).utf8();
  if (tag.empty()) return {};
  // The data type decides the form here, since the kind says nothing about what the field holds.
  switch (criterion.dataType) {
    case kDataText: return TextUnder(GetHexTag(tag), criterion);
    case kDataDate: return CreateDateCriteriaQuery(tag, criterion.op, criterion.value.date);
    case kDataNumber:
      return CreateNumberQuery(tag, criterion.op, IndexedNumberOf(criterion.value.number),
                               kLowestBiasedNumber, kHighestBiasedNumber);
  }
  return {};
}

std::string CriteriaTerms::CreateFileNameQuery(const _t_SearchCriteria& criterion) const {
  const Word part = WordOf(TextValueOf(criterion));
  // An index without file names gets no term for them, which is why a text made for one dialect
  // does not suit another.
  if (!dialect_.hasFileNames || part.empty()) return {};
  if (query_.options & kOptionMatchCase) {
    return NegatedIfAsked(FileNameTerm(Variant::kOriginal, part), criterion.op);
  }
  const Word lower = LowerCased(part);
  // Without case matching, the lower-cased part is sought in both variants and either is enough.
  // The brackets keep the alternatives together under a negation.
  return NegatedIfAsked("(" + FileNameTerm(Variant::kOriginal, lower) + " | " +
                            FileNameTerm(Variant::kLowerCase, lower) + ")",
                        criterion.op);
}

}  // namespace quelvix
