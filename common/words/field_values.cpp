#include "common/words/field_values.h"

#include <limits>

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

}  // namespace

int32_t DayNumberOf(const HXTimeRec& date) {
  const double days = GuardedOr(0, [&] {
    const OwnedDate base = MidnightOf(kBaseDate);
    return host::SecondsBetween(MidnightOf(date).get(), base.get()) / kSecondsPerDay;
  });
  using Limits = std::numeric_limits<int32_t>;
  return days >= Limits::min() && days <= Limits::max() ? static_cast<int32_t>(days) : 0;
}

int32_t GetNumDaysFromBase(const HXTimeRec& date) {
  return date.year < kBaseDate.year ? 1 : DayNumberOf(date);
}

int32_t GetDateDiff(WordView pdfDate) {
  HXTimeRec date = {};
  const std::string text = TextOf(pdfDate).bytes(CHXText::kInterfaceBytes);
  return miTimeStringToTimeRec(text, date) ? DayNumberOf(date) : 0;
}

std::optional<int32_t> ConvertUTF16BEToHXInt32(WordView text) {
  if (text.empty()) return std::nullopt;
  return miAtoi(TextOf(text).bytes(CHXText::kInterfaceBytes).c_str());
}

}  // namespace quelvix
