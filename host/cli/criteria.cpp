/*
 * Turns one condition, such as 'created>2020-01-31', into a record for the query. ParseCriterion
 * splits it at the first operator character, looks up the left side in kSubjects and leaves
 * SetValue to store a date, a number or a text, depending on what the subject allows and how the
 * value reads. The record holds plain pointers into the Criterion around it, which therefore has
 * to live as long as the record is used. A condition that does not fit raises
 * std::invalid_argument with a message fit for the user.
 */
#include "host/cli/criteria.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <limits>
#include <optional>
#include <regex>
#include <stdexcept>
#include <string>

namespace plenavo {
namespace {

// With kAny a value that reads as a date or a number is stored as one, and anything else as text.
// With kText nothing is interpreted, so title=2020 looks for the text "2020".
enum class Value { kText, kDate, kAny };

struct Subject {
  std::string_view word;  // With a colon, a name follows.
  SearchCriteriaType kind;
  Value value;
};

constexpr Subject kSubjects[] = {
    {"author", kCriterionAuthor, Value::kText},
    {"title", kCriterionTitle, Value::kText},
    {"subject", kCriterionSubject, Value::kText},
    {"keywords", kCriterionKeywords, Value::kText},
    {"filename", kCriterionFileName, Value::kText},
    {"created", kCriterionCreationDate, Value::kDate},
    {"modified", kCriterionModDate, Value::kDate},
    {"bookmarks", kCriterionBookmarks, Value::kText},
    {"comments", kCriterionComments, Value::kText},
    {"xmp", kCriterionXmp, Value::kText},
    {"exif", kCriterionExif, Value::kText},
    {"objects", kCriterionObjects, Value::kText},
    {"manifest:", kCriterionManifest, Value::kAny},
    {"field:", kCriterionCustomField, Value::kAny},
    {"tag:", kCriterionTag, Value::kText},
};

const Subject& FindSubject(std::string_view left) {
  const auto* found = std::ranges::find_if(kSubjects, [left](const Subject& subject) {
    // A word with a colon needs something after it: "tag:H1" matches, "tag:" alone does not. The
    // other words must match in full, in lower case.
    return subject.word.ends_with(':') ? left.starts_with(subject.word) && left != subject.word
                                       : left == subject.word;
  });
  if (found == std::end(kSubjects)) {
    throw std::invalid_argument("there is no condition on '" + std::string(left) + "'");
  }
  return *found;
}

// Takes the operator from the front of the text.
SearchCriteriaOpType TakeOperator(std::string_view& text) {
  constexpr std::pair<std::string_view, SearchCriteriaOpType> kOperators[] = {
      {"=", kOperatorIs}, {"!=", kOperatorIsNot}, {"<", kOperatorBefore}, {">", kOperatorAfter}};
  for (const auto& [sign, op] : kOperators) {
    // A sign with '=' right after it is passed over, so "<=5" and "==5" end in the error below
    // instead of being read as a comparison with the text "=5".
    if (!text.starts_with(sign) || text.substr(sign.size()).starts_with('=')) continue;
    text.remove_prefix(sign.size());
    return op;
  }
  throw std::invalid_argument("expected NAME=VALUE, or one of != < > in place of =");
}

std::optional<HXTimeRec> ParseDate(const std::string& text) {
  HXTimeRec date{};
  int length = 0;
  // %n stores how many characters were read, and length stays 0 when the pattern stops short.
  // "2020-01-31x" gives 10 against a size of 11 and is no date, while "2020-1-5" gives 8 of 8 and
  // passes. The calendar check turns away days such as 2021-02-30.
  std::sscanf(text.c_str(), "%4hd-%2hd-%2hd%n", &date.year, &date.month, &date.day, &length);
  const bool exists = (std::chrono::year(date.year) / date.month / date.day).ok();
  return exists && length == std::ssize(text) ? std::optional(date) : std::nullopt;
}

// Whatever reads as a number, whether or not a condition can hold it.
bool LooksLikeNumber(const std::string& text) {
  static const std::regex kNumber(R"([+-]?(0[xX][0-9A-Fa-f]+|(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?))");
  return std::regex_match(text, kNumber);
}

// A whole number of 32 bits, in decimal with a sign and a fraction of zeros if any, or in
// hexadecimal after "0x".
std::optional<int32_t> ParseNumber(std::string_view text) {
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  int base = 10;
  if (text.starts_with("0x") || text.starts_with("0X")) {
    text.remove_prefix(2);
    base = 16;
  } else if (const size_t point = text.find('.'); point != std::string_view::npos) {
    // Only zeros may follow the point: "5.0" is cut to "5", while "5.5" is refused rather than
    // rounded.
    if (text.find_first_not_of('0', point + 1) != std::string_view::npos) return std::nullopt;
    text = text.substr(0, point);
  }
  // The magnitude is read in 64 bits without its sign, because 2147483648 fits 32 bits only once
  // it is negated. The range is checked after that.
  int64_t magnitude = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), magnitude, base);
  if (error != std::errc() || end != text.end()) return std::nullopt;
  const int64_t number = negative ? -magnitude : magnitude;
  using Limits = std::numeric_limits<int32_t>;
  if (number < Limits::min() || number > Limits::max()) return std::nullopt;
  return static_cast<int32_t>(number);
}

void SetValue(Criterion& criterion, Value allowed, const std::string& value) {
  _t_SearchCriteria& record = criterion.record;
  if (const auto date = ParseDate(value); date && allowed != Value::kText) {
    record.dataType = kDataDate;
    record.value.date = *date;
  } else if (allowed == Value::kDate) {
    throw std::invalid_argument("expected a date such as 2020-01-31");
  } else if (allowed == Value::kAny && LooksLikeNumber(value)) {
    const std::optional<int32_t> number = ParseNumber(value);
    // A value such as 1.5 or 1e3 looks like a number but cannot be held as one. It raises here, as
    // it would otherwise be searched for as text without a word to the user.
    if (!number) {
      throw std::invalid_argument(
          "a number must be whole, from -2147483648 to 2147483647, such as 12, -5, +5, 5.0 or "
          "0x1F");
    }
    record.dataType = kDataNumber;
    record.value.number = *number;
  } else if (record.op == kOperatorBefore || record.op == kOperatorAfter) {
    throw std::invalid_argument("only dates and numbers can be compared with < and >");
  } else {
    criterion.text = TextFromUtf8(value);
    record.value.text = criterion.text.get();
  }
}

}  // namespace

Criterion ParseCriterion(std::string_view condition) {
  // Without an operator the left side is the whole condition and the value is empty, which
  // TakeOperator reports before the subject is looked up. Only the first operator counts, so
  // field:a=b=c has the name a and the value b=c.
  const std::string_view left = condition.substr(0, condition.find_first_of("=!<>"));
  std::string_view value = condition.substr(left.size());
  Criterion criterion;
  criterion.record.op = TakeOperator(value);
  const Subject& subject = FindSubject(left);
  if (value.empty()) throw std::invalid_argument("the value is missing");
  criterion.record.kind = subject.kind;
  if (subject.word != left) criterion.name = TextFromUtf8(left.substr(subject.word.size()));
  // This is null for a subject without a name of its own. Returning the Criterion does not upset
  // the pointer, since moving a unique_ptr leaves the object it owns in place.
  criterion.record.name = criterion.name.get();
  SetValue(criterion, subject.value, std::string(value));
  return criterion;
}

}  // namespace plenavo
