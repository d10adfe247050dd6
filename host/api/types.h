// The handles and small values that several groups of calls share.

#pragma once

#include <cstdint>

using HXBool = uint16_t;

// A number with 16 fraction bits.
using HXFixed = int32_t;
inline constexpr HXFixed kHXFixedOne = 0x10000;

// An interned name: two atoms are equal when their names are.
using HXAtom = uint16_t;
inline constexpr HXAtom kNullAtom = 0xFFFF;

// 0 for success, or the code of a host error.
using HXError = int32_t;

using HXText = struct HXTextRec*;
using HXDate = struct HXDateRec*;
using HXCab = struct HXCabRec*;

using HXFileSys = struct HXFileSysRec*;
using HXPathName = struct HXPathNameRec*;
using HXFile = struct HXFileRec*;
using HXStm = struct HXStmRec*;

// A PDF document, and the low-level objects that it is made of.
using PDDoc = struct PDDocRec*;
using ZamDoc = struct ZamDocRec*;

// A low-level object, valid while its document is open. All zeros is the null object.
struct ZamObj {
  uint64_t bits;
};

// A document as the viewer shows it.
using QVDoc = struct QVDocRec*;
using QVBaseDocument = QVDoc;

struct HXRect {
  int32_t left;
  int32_t top;
  int32_t right;
  int32_t bottom;
};

struct HXTimeRec {
  int16_t year;
  int16_t month;  // From 1.
  int16_t day;    // From 1.
  int16_t hour;
  int16_t minute;
  int16_t second;
  int16_t millisecond;
  int16_t weekday;
  int16_t zone;  // Half hours east of UTC.
};
