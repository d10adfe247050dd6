// Time records as texts, and as entries of PDF dictionaries.

#pragma once

#include <cstdint>

#include "host/api/types.h"
#include "support/encoded/record.h"
#include "support/memory/alloc.h"

namespace quelvix {

// Only the last of these writes a zone that is the local one. Any other number is taken for it.
enum DateForm : int16_t {
  kDatePdf = 0,
  kDateDotted = 1,
  kDateDisplayWithZone = 2,
  kDateDisplayLocal = 4,  // Moved to the local zone.
  kDatePdfWithZone = 5,
};

// Formats by a pattern: yy yyyy, m mm, d dd, H HH, h hh, M MM, s ss, t tt (am or pm), and the zone
// as Z (unless it is the local one), ZZ or z (without apostrophes). A backslash escapes.
EStr& miTimePrintf(EStr& out, const HXTimeRec& time, const EStr& pattern);

// With `wide`, the display forms are wide dual strings. Null when the host gives no text.
HostBlock<char> miTimeRecToStringHostOrUTF16(const HXTimeRec& time, DateForm form, bool wide);
HostBlock<char> miTimeRecToString(const HXTimeRec& time, DateForm form);
OwnedEStr EStrNewFromTimeRec(const HXTimeRec& time, DateForm form);
void HXTextFromTimeRec(const HXTimeRec& time, DateForm form, HXText text);

bool miTimeZamDictGetDate(ZamObj dictionary, HXAtom key, HXTimeRec& time);
// Null removes the key.
void miTimeZamDictSetDate(ZamObj dictionary, HXAtom key, const HXTimeRec* time);

}  // namespace quelvix
