#include "common/words/field_values.h"

#include <algorithm>
#include <limits>

#include "common/words/word_keys.h"
#include "support/dates/dates.h"
#include "support/memory/handles.h"
#include "support/strings/byte_strings.h"

namespace quelvix {
namespace {

constexpr HXTimeRec kBaseDate = {.year = 1970, .month = 1, .day = 1};
constexpr double kSecondsPerDay = 86'400;

OwnedDate MidnightOf(const HXTimeRec& date) {
  const HXTimeRec midnight = {.year = date.year, .month = date.month, .day = date.day};
  OwnedDate instant(host::NewDate());
  host::SetDateFromRecord(instant.get(), &midnight);
  return instant;
}

// Nothing when the host cannot work it out, or it does not fit 32 bits.
std::optional<int32_t> DaysSinceBase(const HXTimeRec& date) {
  const std::optional<double> days = GuardedOr(std::optional<double>(), [&] {
    const OwnedDate base = MidnightOf(kBaseDate);
    return std::optional(host::SecondsBetween(MidnightOf(date).get(), base.get()) / kSecondsPerDay);
  });
  using Limits = std::numeric_limits<int32_t>;
  if (!days || *days < Limits::min() || *days > Limits::max()) return std::nullopt;
  return static_cast<int32_t>(*days);
}

std::optional<HXTimeRec> PdfDateOf(WordView pdfDate) {
  HXTimeRec date = {};
  const std::string text = TextOf(pdfDate).bytes(CHXText::kInterfaceBytes);
  return miTimeStringToTimeRec(text, date) ? std::optional(date) : std::nullopt;
}

// Digits that do not fit stand for the largest magnitude that does, beyond any value compared.
uint64_t TakeDigits(std::string_view& text) {
  constexpr uint64_t kMost = std::numeric_limits<int64_t>::max();
  uint64_t magnitude = 0;
  for (; !text.empty() && text.front() >= '0' && text.front() <= '9'; text.remove_prefix(1)) {
    const auto digit = static_cast<uint64_t>(text.front() - '0');
    magnitude = magnitude > (kMost - digit) / 10 ? kMost : magnitude * 10 + digit;
  }
  return magnitude;
}

}  // namespace

int32_t DayNumberOf(const HXTimeRec& date) { return DaysSinceBase(date).value_or(0); }

int32_t GetNumDaysFromBase(const HXTimeRec& date) {
  return date.year < kBaseDate.year ? 1 : DayNumberOf(date);
}

int32_t GetDateDiff(WordView pdfDate) {
  const std::optional<HXTimeRec> date = PdfDateOf(pdfDate);
  return date ? DayNumberOf(*date) : 0;
}

std::optional<uint32_t> IndexedDayOf(WordView pdfDate) {
  const std::optional<HXTimeRec> date = PdfDateOf(pdfDate);
  const std::optional<int32_t> days = date ? DaysSinceBase(*date) : std::nullopt;
  if (!days) return std::nullopt;
  return static_cast<uint32_t>(std::clamp<int64_t>(*days, kFirstIndexedDay, kLastIndexedDay));
}

std::optional<DecimalNumber> ParseDecimalNumber(std::string_view text) {
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  const size_t digits = text.size();
  const auto whole = static_cast<int64_t>(TakeDigits(text));
  const bool hasWholeDigits = text.size() != digits;
  bool hasFraction = false;
  if (text.starts_with('.')) {
    text.remove_prefix(1);
    const size_t fraction = text.find_first_not_of("0123456789");
    hasFraction = text.substr(0, fraction).find_first_not_of('0') != std::string_view::npos;
    if (!hasWholeDigits && fraction == 0) return std::nullopt;
    text.remove_prefix(std::min(fraction, text.size()));
  } else if (!hasWholeDigits) {
    return std::nullopt;
  }
  if (!text.empty()) return std::nullopt;
  // Below a negative number with a fraction lies the next lower integer.
  return DecimalNumber{.floor = negative ? -whole - (hasFraction ? 1 : 0) : whole,
                       .hasFraction = hasFraction};
}

std::optional<DecimalNumber> ConvertUTF16BEToNumber(WordView text) {
  return ParseDecimalNumber(TextOf(text).bytes(CHXText::kInterfaceBytes));
}

uint32_t IndexedNumberOf(int64_t value) {
  return static_cast<uint32_t>(std::clamp(value, kLowestIndexedNumber, kHighestIndexedNumber) +
                               kNumberBias);
}

}  // namespace quelvix
