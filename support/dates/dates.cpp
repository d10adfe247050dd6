#include "support/dates/dates.h"

#include <optional>

#include "host/api/dates.h"

namespace quelvix {
namespace {

constexpr std::string_view kDatePrefix = "D:";
constexpr int kSecondsPerMinute = 60;
constexpr int kZonesPerHour = 60 / kMinutesPerZone;
constexpr int kMaxZoneHours = 24;
constexpr int kSystemBaseYear = 1900;

struct Field {
  int16_t HXTimeRec::*member;
  size_t digits;
  int lowest;
  int highest;
};

constexpr Field kFields[] = {
    {&HXTimeRec::year, 4, 0, 9999}, {&HXTimeRec::month, 2, 1, 12},  {&HXTimeRec::day, 2, 1, 31},
    {&HXTimeRec::hour, 2, 0, 23},   {&HXTimeRec::minute, 2, 0, 59}, {&HXTimeRec::second, 2, 0, 59},
};

std::optional<int> Number(std::string_view digits) {
  int value = 0;
  for (const char digit : digits) {
    if (digit < '0' || digit > '9') return std::nullopt;
    value = value * 10 + (digit - '0');
  }
  return value;
}

// Zeller's congruence, with 0 for Monday. January and February end the year before.
int16_t Weekday(const HXTimeRec& date) {
  const int month = date.month <= 2 ? date.month + 12 : date.month;
  const int year = date.month <= 2 ? date.year - 1 : date.year;
  const int leapDays = year / 4 - year / 100 + year / 400;
  return static_cast<int16_t>((date.day + 2 * month + (3 * month + 3) / 5 + year + leapDays) % 7);
}

// Reads what follows the seconds. A zone that stops before its first apostrophe is none.
bool ParseZone(std::string_view text, int16_t& zone) {
  constexpr size_t kUpToHours = std::string_view("+HH'").size();
  constexpr size_t kUpToMinutes = std::string_view("+HH'mm").size();

  zone = text.starts_with('Z') ? int16_t{0} : LocalZone();
  if (text.starts_with('Z') || text.size() < kUpToHours) return true;

  const std::optional<int> hours = Number(text.substr(1, 2));
  if (text[0] != '+' && text[0] != '-') return false;
  if (!hours || *hours > kMaxZoneHours || text[kUpToHours - 1] != '\'') return false;

  // Minutes count without their closing apostrophe too: dropped, they would put the time half an
  // hour out.
  const std::optional<int> minutes =
      text.size() >= kUpToMinutes ? Number(text.substr(kUpToHours, 2)) : std::nullopt;
  if (text.size() > kUpToMinutes && (!minutes || text[kUpToMinutes] != '\'')) return false;

  const int distance = *hours * kZonesPerHour + minutes.value_or(0) / kMinutesPerZone;
  zone = static_cast<int16_t>(text[0] == '-' ? -distance : distance);
  return true;
}

}  // namespace

int16_t miTimeGMTOffset() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return static_cast<int16_t>(local.tm_gmtoff / kSecondsPerMinute);
}

int16_t LocalZone() { return static_cast<int16_t>(miTimeGMTOffset() / kMinutesPerZone); }

uint32_t miTimeSecs() { return static_cast<uint32_t>(std::time(nullptr)); }

void miTimeGetTime(HXTimeRec& record, uint32_t seconds) {
  if (seconds == 0) return host::CurrentTime(&record);
  const std::time_t instant = seconds;
  std::tm local{};
  if (!localtime_r(&instant, &local)) return;
  const auto field = [](long value) { return static_cast<int16_t>(value); };
  record = {.year = field(local.tm_year + kSystemBaseYear),
            .month = field(local.tm_mon + 1),
            .day = field(local.tm_mday),
            .hour = field(local.tm_hour),
            .minute = field(local.tm_min),
            .second = field(local.tm_sec),
            .weekday = field(local.tm_wday),
            .zone = LocalZone()};
}

std::time_t my_timegm(std::tm& time) { return timegm(&time); }

bool miTimeStringToTimeRec(std::string_view text, HXTimeRec& record) {
  record = {.month = 1, .day = 1};
  if (text.starts_with(kDatePrefix)) text.remove_prefix(kDatePrefix.size());
  for (const Field& field : kFields) {
    if (text.size() < field.digits) return field.member != &HXTimeRec::year;
    const std::optional<int> value = Number(text.substr(0, field.digits));
    if (!value || *value < field.lowest || *value > field.highest) return false;
    record.*field.member = static_cast<int16_t>(*value);
    if (field.member == &HXTimeRec::day) record.weekday = Weekday(record);
    text.remove_prefix(field.digits);
  }
  return ParseZone(text, record.zone);
}

}  // namespace quelvix
