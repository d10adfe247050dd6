// Dates and integers, as indexes store them. A date's day number is the whole days from 1970-01-01
// to its year, month and day. It is 0, which is never indexed, when it cannot be worked out.

#pragma once

#include <cstdint>
#include <optional>

#include "common/words/word.h"

namespace quelvix {

int32_t DayNumberOf(const HXTimeRec& date);
// For queries: every year before 1970 counts as day 1.
int32_t GetNumDaysFromBase(const HXTimeRec& date);
// For writers: the day number of a date in the PDF form.
int32_t GetDateDiff(WordView pdfDate);

// The integer that the text begins with, or 0. Nothing for an empty text.
std::optional<int32_t> ConvertUTF16BEToHXInt32(WordView text);

}  // namespace quelvix
