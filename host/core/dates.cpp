/*
 * Keeps a date as an instant in UTC plus the offset of the zone in which it is shown, and converts
 * it to and from records and PDF date strings. Both ways in, from a string and from a record, end
 * in DateOf, which checks the fields, and the ways out begin with RecordOf. ProvideDateCalls hands
 * all this to the plug-in.
 */
#include "host/core/dates.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "host/core/encodings.h"
#include "host/core/errors.h"
#include "host/core/lasting.h"
#include "host/core/memory.h"
#include "host/core/tables.h"
#include "host/core/text.h"

struct HXDateRec {
  // Empty in a new date until one of the calls sets it. Such a date gives a zeroed record and no
  // string, and cannot be subtracted.
  std::optional<std::time_t> instant;
  // Minutes east of UTC, negative to the west. It affects how the instant is shown, never which
  // instant it is.
  int zoneMinutes = 0;
};

namespace plenavo {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;
constexpr int kMinutesPerZoneStep = 30;
constexpr int kFirstSystemYear = 1900;

[[noreturn]] void RaiseBadDate() { Raise(kErrorBadParameter, "not a date"); }

HXDateRec InLocalZone(std::time_t instant) {
  std::tm local{};
  localtime_r(&instant, &local);
  // The offset is the one in force at that instant, so it follows daylight saving time.
  return {instant, static_cast<int>(local.tm_gmtoff / kSecondsPerMinute)};
}

HXDateRec Now() {
  const Clock& clock = Lasting<Clock>();
  return InLocalZone(clock ? clock() : std::time(nullptr));
}

HXTimeRec RecordOf(const HXDateRec& date) {
  if (!date.instant) return {};
  // Shifting the instant by the offset makes the UTC breakdown yield the local clock: 10:00 UTC at
  // +120 minutes reads 12:00.
  HXTimeRec record = UtcRecord(*date.instant + date.zoneMinutes * long{kSecondsPerMinute});
  // Records count the zone in half hours, so +330 minutes becomes 11.
  record.zone = static_cast<int16_t>(date.zoneMinutes / kMinutesPerZoneStep);
  return record;
}

HXDateRec DateOf(const HXTimeRec& record, int zoneMinutes) {
  const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
  // Day 31 passes in every month, and timegm carries the excess over: 31 April becomes 1 May.
  if (!within(record.year, 0, 9999) || !within(record.month, 1, 12) || !within(record.day, 1, 31) ||
      !within(record.hour, 0, 23) || !within(record.minute, 0, 59) ||
      !within(record.second, 0, 59)) {
    RaiseBadDate();
  }
  std::tm fields{.tm_sec = record.second,
                 .tm_min = record.minute,
                 .tm_hour = record.hour,
                 .tm_mday = record.day,
                 .tm_mon = record.month - 1,
                 .tm_year = record.year - kFirstSystemYear};
  // timegm takes the fields for UTC, so the offset is subtracted: 12:00 at +120 minutes is 10:00
  // UTC.
  return {timegm(&fields) - zoneMinutes * long{kSecondsPerMinute}, zoneMinutes};
}

// Takes a number of that many digits from the front of the text, if it is there.
std::optional<int16_t> TakeNumber(std::string_view& text, size_t digits) {
  const std::string number(text.substr(0, digits));
  if (number.size() < digits || number.find_first_not_of("0123456789") != std::string::npos) {
    // The text stays untouched on failure, so the next attempt starts at the same place.
    return std::nullopt;
  }
  text.remove_prefix(digits);
  return static_cast<int16_t>(std::stoi(number));
}

// The apostrophe is optional: +05'30' and +0530 both give 330, and +05 gives 300. Text without a
// sign, such as Z, counts as UTC.
int ParseZoneMinutes(std::string_view text) {
  if (!text.starts_with('+') && !text.starts_with('-')) return 0;
  const int sign = text.front() == '-' ? -1 : 1;
  text.remove_prefix(1);
  const int hours = TakeNumber(text, 2).value_or(0);
  if (text.starts_with('\'')) text.remove_prefix(1);
  const int minutes = TakeNumber(text, 2).value_or(0);
  // A zone that cannot exist counts as none.
  return hours < 24 && minutes < kMinutesPerHour ? sign * (hours * kMinutesPerHour + minutes) : 0;
}

HXDateRec ParsePdfDate(std::string_view text) {
  if (text.starts_with("D:")) text.remove_prefix(2);
  // The year is required, as -1 makes DateOf raise. Later fields may be missing and keep their
  // defaults, so D:2024 is midnight on 1 January. In D:202403051952-08'00' the seconds meet the
  // minus sign and stay 0, which leaves the zone whole for ParseZoneMinutes.
  HXTimeRec record{.year = TakeNumber(text, 4).value_or(-1), .month = 1, .day = 1};
  for (int16_t* field :
       {&record.month, &record.day, &record.hour, &record.minute, &record.second}) {
    *field = TakeNumber(text, 2).value_or(*field);
  }
  return DateOf(record, ParseZoneMinutes(text));
}

char* CopyPdfDate(HXDate date, HXDateForm /*form*/) {
  if (!date->instant) return nullptr;
  const HXTimeRec record = RecordOf(*date);
  // The sign is printed separately, because division and remainder of a negative offset would both
  // be negative: -330 gives -05'30'.
  const int zone = std::abs(date->zoneMinutes);
  char text[96];
  std::snprintf(text, sizeof text, "D:%04d%02d%02d%02d%02d%02d%c%02d'%02d'", record.year,
                record.month, record.day, record.hour, record.minute, record.second,
                date->zoneMinutes < 0 ? '-' : '+', zone / kMinutesPerHour, zone % kMinutesPerHour);
  return CopyToBlock(text);
}

std::string ForDisplay(const HXTimeRec& record) {
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", record.year, record.month,
                record.day, record.hour, record.minute, record.second);
  return text;
}

}  // namespace

void SetClock(Clock clock) { Lasting<Clock>() = std::move(clock); }

HXTimeRec UtcRecord(std::time_t instant) {
  std::tm fields{};
  gmtime_r(&instant, &fields);
  const auto field = [](int value) { return static_cast<int16_t>(value); };
  return {.year = field(fields.tm_year + kFirstSystemYear),
          .month = field(fields.tm_mon + 1),
          .day = field(fields.tm_mday),
          .hour = field(fields.tm_hour),
          .minute = field(fields.tm_min),
          .second = field(fields.tm_sec),
          .weekday = field(fields.tm_wday)};
}

void ProvideDateCalls() {
  Provide(host::NewDate, [] { return new HXDateRec; });
  Provide(host::CopyDate, [](HXDate date) { return new HXDateRec(*date); });
  Provide(host::DestroyDate, [](HXDate date) { delete date; });
  Provide(host::SetDateToNow, [](HXDate date) { *date = Now(); });
  Provide(host::MoveDateToLocalZone, [](HXDate date) {
    if (date->instant) *date = InLocalZone(*date->instant);
  });
  // The text is parsed before the assignment, so a date keeps its old value when the parser
  // raises.
  Provide(host::SetDateFromString,
          [](HXDate date, const char* text, HXDateForm) { *date = ParsePdfDate(text); });
  Provide(host::SetDateFromRecord, [](HXDate date, const HXTimeRec* record) {
    *date = DateOf(*record, record->zone * kMinutesPerZoneStep);
  });
  Provide(host::SecondsBetween, [](HXDate later, HXDate earlier) {
    if (!later->instant || !earlier->instant) RaiseBadDate();
    return std::difftime(*later->instant, *earlier->instant);
  });
  Provide(host::CopyDateString, CopyPdfDate);
  Provide(host::DateToRecord, [](HXDate date, HXTimeRec* record) { *record = RecordOf(*date); });
  Provide(host::CurrentTime, [](HXTimeRec* record) { *record = RecordOf(Now()); });
  Provide(host::CopyDateForDisplay,
          [](const HXTimeRec* record) { return CopyToBlock(ForDisplay(*record)); });
  Provide(host::DateTextForDisplay, [](const HXTimeRec* record, HXText text) {
    text->units = FromUtf8(ForDisplay(*record));
  });
}

}  // namespace plenavo
