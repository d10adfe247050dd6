// The clock, and the dates of PDF documents as time records.

#pragma once

#include <cstdint>
#include <ctime>
#include <string_view>

#include "host/api/types.h"

namespace quelvix {

// A time record counts its zone in steps of this many minutes.
inline constexpr int kMinutesPerZone = 30;

// Local time minus UTC, now: in minutes, and as a time record's zone.
int16_t miTimeGMTOffset();
int16_t LocalZone();

uint32_t miTimeSecs();
// The local time that many seconds after 1970, or now for 0. Its week begins with Sunday.
void miTimeGetTime(HXTimeRec& record, uint32_t seconds);
// Reads a broken-down time as UTC.
std::time_t my_timegm(std::tm& time);

// Reads D:YYYYMMDDHHmmSS+HH'mm', which may lack its prefix and stop after any field. Its week
// begins with Monday. Seconds without a zone are local time; anything shorter is UTC. After a
// refusal the record holds the fields before the bad one.
bool miTimeStringToTimeRec(std::string_view text, HXTimeRec& record);

}  // namespace quelvix
