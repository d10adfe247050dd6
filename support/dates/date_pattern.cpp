// The formatter of time records.

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "support/dates/date_texts.h"
#include "support/dates/dates.h"
#include "support/encoded/content.h"
#include "support/encoded/editing.h"
#include "support/encoded/searching.h"

namespace quelvix {
namespace {

constexpr int kNoon = 12;
constexpr int kMinutesPerHour = 60;

std::string Padded(int value, size_t width, char padding = '0') {
  const std::string digits = std::to_string(value);
  return std::string(width - std::min(width, digits.size()), padding) + digits;
}

// A single letter gives the number as it is, or in two places when it is `aligned`.
std::string Number(int value, size_t run, bool aligned) {
  if (run == 1) return Padded(value, aligned ? 2 : 1, ' ');
  return run == 2 ? Padded(value, 2) : "";
}

std::string Year(int year, size_t run) {
  if (run == 4) return Padded(year, run);
  return run == 2 ? Padded(year % 100, run) : "";
}

std::string Zone(int zone, const char* afterEachNumber) {
  if (zone == 0) return "Z";
  const int minutes = std::abs(zone) * kMinutesPerZone;
  return (zone > 0 ? '+' : '-') + Padded(minutes / kMinutesPerHour, 2) + afterEachNumber +
         Padded(minutes % kMinutesPerHour, 2) + afterEachNumber;
}

// Nothing for a letter that stands for itself.
std::optional<std::string> Field(const HXTimeRec& time, char16_t letter, size_t run) {
  switch (letter) {
    case u'y': return Year(time.year, run);
    case u'm': return Number(time.month, run, false);
    case u'd': return Number(time.day, run, false);
    case u'H': return Number(time.hour, run, true);
    case u'h': return Number(time.hour > kNoon ? time.hour - kNoon : time.hour, run, false);
    case u'M': return Number(time.minute, run, true);
    case u's': return Number(time.second, run, true);
    case u't': return std::string(time.hour < kNoon ? "am" : "pm", run <= 2 ? run : 0);
    case u'Z': return run == 2 || time.zone != LocalZone() ? Zone(time.zone, "'") : "";
    case u'z': return Zone(time.zone, "");
    default: return std::nullopt;
  }
}

size_t RunAt(const std::u16string& letters, size_t at) {
  if (letters[at] == u'z') return 1;
  return std::min(letters.find_first_not_of(letters[at], at), letters.size()) - at;
}

}  // namespace

EStr& miTimePrintf(EStr& out, const HXTimeRec& time, const EStr& pattern) {
  EStrSetBytes(out, nullptr, pattern.encoding);
  const std::u16string letters = CharactersOf(pattern);
  const OwnedEStr piece = EStrNewImpl(nullptr, kESEDefault);
  for (size_t at = 0; at < letters.size() && letters[at] != 0;) {
    const size_t run = RunAt(letters, at);
    if (const std::optional<std::string> field = Field(time, letters[at], run)) {
      EStrSetBytes(*piece, field->c_str(), kESEDefault);
      at += run;
    } else {
      if (letters[at] == u'\\') ++at;
      EStrSubstr(*piece, pattern, static_cast<int32_t>(at++), 1);
    }
    EStrCatEStr(out, {piece.get()});
  }
  return out;
}

}  // namespace quelvix
