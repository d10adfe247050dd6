// Dates and numbers, as indexes store them. A date's day number is the whole days from 1970-01-01
// to its year, month and day. It is 0, which is never indexed, when it cannot be worked out.

#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

#include "common/words/word.h"

namespace quelvix {

int32_t DayNumberOf(const HXTimeRec& date);
// For queries: every year before 1970 counts as day 1.
int32_t GetNumDaysFromBase(const HXTimeRec& date);
// For writers: the day number of a date in the PDF form.
int32_t GetDateDiff(WordView pdfDate);
// What an index holds for a date in the PDF form (see kFirstIndexedDay); nothing for no date.
std::optional<uint32_t> IndexedDayOf(WordView pdfDate);

// A number as a field's value shows it: an optional sign, digits, and perhaps a point and more
// digits. It is held exactly enough to be compared with any integer.
struct DecimalNumber {
  int64_t floor = 0;  // The largest integer not above the number, within 64 bits.
  bool hasFraction = false;

  bool IsWhole() const { return !hasFraction; }
  friend std::strong_ordering operator<=>(const DecimalNumber& number, int64_t integer) {
    if (number.floor != integer) return number.floor <=> integer;
    return number.hasFraction ? std::strong_ordering::greater : std::strong_ordering::equal;
  }
  friend bool operator==(const DecimalNumber& number, int64_t integer) {
    return std::is_eq(number <=> integer);
  }
};

// Nothing for a text that is not such a number.
std::optional<DecimalNumber> ParseDecimalNumber(std::string_view text);
// The writers' reading of a number field's value, given as big-endian UTF-16.
std::optional<DecimalNumber> ConvertUTF16BEToNumber(WordView text);
// What an index holds for an integer (see kLowestIndexedNumber).
uint32_t IndexedNumberOf(int64_t value);

}  // namespace quelvix
