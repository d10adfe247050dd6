/*
 * Reduces each check to an ordering of the document's value against the criterion's, which one
 * function then holds against the operator. Text from the document is parsed first, as a number or
 * a date.
 */
#include "search/query_string/criteria_checks.h"

#include <compare>
#include <optional>
#include <tuple>

#include "common/documents/document_facts.h"
#include "common/words/field_values.h"
#include "support/dates/dates.h"
#include "support/strings/byte_strings.h"

namespace quelvix {
namespace {

// `order` is that of the document's value against the criterion's.
bool Satisfies(std::strong_ordering order, SearchCriteriaOpType op) {
  switch (op) {
    case kOperatorIs: return std::is_eq(order);
    case kOperatorIsNot: return std::is_neq(order);
    case kOperatorBefore: return std::is_lt(order);
    case kOperatorAfter: return std::is_gt(order);
  }
  return false;
}

// Tuples compare from left to right, so the year decides before the month and the month before the
// day.
auto DayOf(const HXTimeRec& date) { return std::tuple(date.year, date.month, date.day); }

}  // namespace

bool CompareCriteriaDate(const HXTimeRec& criterion, SearchCriteriaOpType op,
                         const HXTimeRec& date) {
  // The document's date stands on the left: 3 May against a criterion of 5 May is less, which
  // satisfies kOperatorBefore.
  return Satisfies(DayOf(date) <=> DayOf(criterion), op);
}

bool DoDateOrIntegerCriteriaCheck(std::u16string_view value, const _t_SearchCriteria& criterion) {
  const std::string text = CHXText::FromUnits(value).bytes(CHXText::kInterfaceBytes);
  // An empty value meets no criterion, not even kOperatorIsNot. The same holds for one that cannot
  // be parsed.
  if (text.empty()) return false;
  if (criterion.dataType == kDataNumber) {
    const std::optional<DecimalNumber> number = ParseDecimalNumber(text);
    return number && Satisfies(*number <=> criterion.value.number, criterion.op);
  }
  HXTimeRec date = {};
  return criterion.dataType == kDataDate && miTimeStringToTimeRec(text, date) &&
         CompareCriteriaDate(criterion.value.date, criterion.op, date);
}

bool CompareCriteriaFileName(HXText criterion, SearchCriteriaOpType op, PDDoc doc) {
  return CompareCriteriaFileName(criterion, op, PathOfDocument(doc));
}

}  // namespace quelvix
