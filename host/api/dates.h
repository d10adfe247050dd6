// Dates: an instant with the time zone in which it was given.

#pragma once

#include "host/api/tables.h"
#include "host/api/types.h"

// The PDF form, D:YYYYMMDDHHmmSS+HH'mm'.
enum HXDateForm : uint16_t { kDateFormPdf = 1 };

namespace host {

// A new date is unset. An unset date has no text, and reads back as a record of zeros.
HOST_CALL(kHXExtra, 98, NewDate, HXDate());
HOST_CALL(kHXExtra, 99, CopyDate, HXDate(HXDate date));
HOST_CALL(kHXExtra, 102, DestroyDate, void(HXDate date));

HOST_CALL(kHXExtra, 108, SetDateToNow, void(HXDate date));
HOST_CALL(kHXExtra, 109, MoveDateToLocalZone, void(HXDate date));
// These two raise for what names no date, such as a record of zeros.
HOST_CALL(kHXExtra, 110, SetDateFromString, void(HXDate date, const char* text, HXDateForm form));
HOST_CALL(kHXExtra, 111, SetDateFromRecord, void(HXDate date, const HXTimeRec* record));

HOST_CALL(kHXExtra, 117, SecondsBetween, double(HXDate later, HXDate earlier));
HOST_CALL(kHXExtra, 118, CopyDateString, char*(HXDate date, HXDateForm form));
HOST_CALL(kHXExtra, 120, DateToRecord, void(HXDate date, HXTimeRec* record));

HOST_CALL(kCoreTool, 317, CurrentTime, void(HXTimeRec* record));
HOST_CALL(kPlenView, 270, CopyDateForDisplay, char*(const HXTimeRec* record));
HOST_CALL(kPlenView, 562, DateTextForDisplay, void(const HXTimeRec* record, HXText text));

}  // namespace host
