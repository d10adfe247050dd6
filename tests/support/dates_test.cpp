/*
 * Tests reading, formatting and converting PDF dates held in an HXTimeRec. The record keeps its
 * zone as a count of half hours from UTC, and the tests fix the local zone so that results do not
 * depend on the machine. Most of them parse a text first and check the fields, or the text made
 * from them.
 */
#include "support/dates/dates.h"

#include <gmock/gmock.h>

#include "support/dates/date_texts.h"
#include "support/encoded/content.h"
#include "support/encoded/host_values.h"
#include "support/strings/dual_strings.h"
#include "tests/harness/host_test.h"

namespace quelvix {
namespace {

using testing::FieldsAre;

// Local time is three and a half hours behind UTC here.
class DatesTest : public harness::HostTest {
 protected:
  // Three and a half hours are seven half hours, negative because local time is behind UTC.
  static constexpr int16_t kLocal = -7;

  DatesTest() {
    // In a POSIX TZ value a positive offset lies west of Greenwich, so +3:30 means behind UTC.
    // tzset makes the C library take up the new value.
    setenv("TZ", "LOCAL+3:30", 1);
    tzset();
  }

  static HXTimeRec Parsed(std::string_view text) {
    HXTimeRec time{};
    EXPECT_TRUE(miTimeStringToTimeRec(text, time)) << text;
    return time;
  }
};

TEST_F(DatesTest, ADateMayStopAfterAnyField) {
  EXPECT_THAT(Parsed("2024"), FieldsAre(2024, 1, 1, 0, 0, 0, 0, 0, 0));
  // The lone last digit is no complete day, so the day falls back to 1 and the weekday stays 0.
  EXPECT_THAT(Parsed("D:2024031"), FieldsAre(2024, 3, 1, 0, 0, 0, 0, 0, 0));
  // Weekdays count from Monday as 0, so this Sunday is 6.
  EXPECT_THAT(Parsed("D:20240107"), FieldsAre(2024, 1, 7, 0, 0, 0, 0, 6, 0));
  // Day 30 is kept although February is shorter, and the weekday is that of 1 March, a Friday. A
  // full time without a zone takes the local one.
  EXPECT_THAT(Parsed("D:20240230235958"), FieldsAre(2024, 2, 30, 23, 59, 58, 0, 4, kLocal));
}

// Minutes count even where their closing apostrophe is missing.
TEST_F(DatesTest, ZonesCountHalfHours) {
  // "+05'45'" gives 5 * 2 + 1 = 11, as minutes are cut to whole half hours. The single digit in
  // "-05'3" adds nothing, and "+05" without an apostrophe is no zone, so the local one applies.
  const std::pair<std::string, int> cases[] = {{"Z", 0},        {"+05'30'", 11}, {"+05'45'", 11},
                                               {"+05'30", 11},  {"-05'", -10},   {"-05'3", -10},
                                               {"+05", kLocal}, {"Z00'00'", 0}};
  for (const auto& [text, zone] : cases) {
    EXPECT_EQ(Parsed("20240101120000" + text).zone, zone) << text;
  }
}

TEST_F(DatesTest, MalformedDatesAreRefused) {
  HXTimeRec time{};
  // Covers an incomplete year, a letter among the digits, month 13, day 0, hour 24, minute 60,
  // then zones with hour 25, no apostrophe, no sign and a stray last character.
  for (const char* text : {"", "D:202", "2O24", "202413", "20240100", "2024010124", "202401011260",
                           "20240101120000+25'", "20240101120000+0530", "20240101120000 05'",
                           "20240101120000+05'30x"}) {
    EXPECT_FALSE(miTimeStringToTimeRec(text, time)) << text;
  }
}

TEST_F(DatesTest, PatternsFormatEveryField) {
  const HXTimeRec time = Parsed("20090207130405-05'30'");
  // A run of y prints only at length two or four. Single M and s are padded with a blank, while
  // single m, d, H and h are not. Each z prints the whole offset. A backslash makes the next
  // letter literal, and a trailing one vanishes.
  const std::pair<const char*, const char*> cases[] = {
      {"y|yy|yyy|yyyy", "|09||2009"},
      {"m/mm d/dd", "2/02 7/07"},
      {"H h hh:M:MM:s t tt", "13 1 01: 4:04: 5 p pm"},
      {"Z zz", "-05'30' -0530-0530"},
      {"\\mj\xE9\\", "mj\xE9"}};
  const OwnedEStr out = EStrNewImpl("old", kESEDefault);
  for (const auto& [pattern, text] : cases) {
    EXPECT_STREQ(miTimePrintf(*out, time, *EStrNewImpl(pattern, kESEPdfDoc)).bytes, text);
  }
}

TEST_F(DatesTest, FormsLeaveTheLocalZoneOut) {
  // Both records name the same moment: 12:00 UTC is 08:30 local.
  const HXTimeRec local = Parsed("20240101083000");
  const HXTimeRec utc = Parsed("20240101120000Z");
  EXPECT_STREQ(miTimeRecToString(local, kDatePdf).get(), "D:20240101083000");
  EXPECT_STREQ(miTimeRecToString(local, kDatePdfWithZone).get(), "D:20240101083000-03'30'");
  EXPECT_STREQ(miTimeRecToString(utc, kDateDotted).get(), "2024.01.01 12:00:00 Z");
  // The display form converts to local time first, so the two records give the same text.
  EXPECT_STREQ(miTimeRecToString(utc, kDateDisplayLocal).get(),
               miTimeRecToString(local, kDateDisplayLocal).get());

  const CHXText narrow;
  HXTextFromTimeRec(utc, kDateDisplayWithZone, narrow.get());
  EXPECT_THAT(narrow.utf8(), testing::ContainsRegex("2024.* Z$"));
  EXPECT_TRUE(IsWide(miTimeRecToStringHostOrUTF16(utc, kDateDisplayWithZone, true).get()));
  EXPECT_EQ(HXTextFromEStr(EStrNewFromTimeRec(utc, kDateDisplayWithZone).get()), narrow);
}

TEST_F(DatesTest, TheClockIsLocalAndItsInverseIsNot) {
  std::tm noon{.tm_hour = 12, .tm_mday = 7, .tm_year = 124};
  HXTimeRec time{};
  // my_timegm reads noon as UTC, and miTimeGetTime turns that moment into local time, three and a
  // half hours earlier.
  miTimeGetTime(time, static_cast<uint32_t>(my_timegm(noon)));
  EXPECT_THAT(time, FieldsAre(2024, 1, 7, 8, 30, 0, 0, 0, kLocal));
}

}  // namespace
}  // namespace quelvix
