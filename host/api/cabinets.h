// Cabinets, which hold typed values by key, and the preference store made of them.
// Get... answers the default, or null, for a missing key or a value of another type.
// Put... adopts what it is given, and Take... removes a value and hands it to the caller.

#pragma once

#include <string_view>

#include "host/api/tables.h"
#include "host/api/types.h"

enum HXCabType : int16_t {
  kCabMissing = -1,
  kCabBool = 0,
  kCabInt32 = 1,
  kCabAtom = 2,
  kCabDouble = 3,
  kCabString = 4,
  kCabText = 5,
  kCabBinary = 6,
  kCabPath = 8,
  kCabCabinet = 9,
  kCabUns32 = 10,
};

// Answers whether to go on.
using HXCabVisitor = HXBool (*)(HXCab cab, const char* key, HXCabType type, void* data);

namespace host {

HOST_CALL(kHXExtra, 41, NewCab, HXCab());
HOST_CALL(kHXExtra, 80, CopyCab, HXCab(HXCab cab));
HOST_CALL(kHXExtra, 43, DestroyCab, void(HXCab cab));
HOST_CALL(kHXExtra, 77, ClearCab, void(HXCab cab));
HOST_CALL(kHXExtra, 82, AreCabsEqual, HXBool(HXCab a, HXCab b));
HOST_CALL(kHXExtra, 44, CountCabEntries, int32_t(HXCab cab));
HOST_CALL(kHXExtra, 45, HasCabEntry, HXBool(HXCab cab, const char* key));
HOST_CALL(kHXExtra, 46, TypeOfCabEntry, HXCabType(HXCab cab, const char* key));
HOST_CALL(kHXExtra, 47, VisitCabEntries, void(HXCab cab, HXCabVisitor visit, void* data));
HOST_CALL(kHXExtra, 48, RemoveCabEntry, void(HXCab cab, const char* key));

HOST_CALL(kHXExtra, 49, GetCabBool, HXBool(HXCab cab, const char* key, HXBool fallback));
HOST_CALL(kHXExtra, 50, PutCabBool, void(HXCab cab, const char* key, HXBool value));
HOST_CALL(kHXExtra, 51, GetCabInt32, int32_t(HXCab cab, const char* key, int32_t fallback));
HOST_CALL(kHXExtra, 52, PutCabInt32, void(HXCab cab, const char* key, int32_t value));
HOST_CALL(kHXExtra, 53, GetCabAtom, HXAtom(HXCab cab, const char* key, HXAtom fallback));
HOST_CALL(kHXExtra, 54, PutCabAtom, void(HXCab cab, const char* key, HXAtom value));
HOST_CALL(kHXExtra, 55, GetCabDouble, double(HXCab cab, const char* key, double fallback));
HOST_CALL(kHXExtra, 56, PutCabDouble, void(HXCab cab, const char* key, double value));
HOST_CALL(kHXExtra, 96, GetCabUns32, uint32_t(HXCab cab, const char* key, uint32_t fallback));
HOST_CALL(kHXExtra, 97, PutCabUns32, void(HXCab cab, const char* key, uint32_t value));

HOST_CALL(kHXExtra, 62, PutCabCab, void(HXCab cab, const char* key, HXCab value));
HOST_CALL(kHXExtra, 63, GetCabCab, HXCab(HXCab cab, const char* key));
HOST_CALL(kHXExtra, 64, TakeCabCab, HXCab(HXCab cab, const char* key));
HOST_CALL(kHXExtra, 65, GetCabString, const char*(HXCab cab, const char* key));
HOST_CALL(kHXExtra, 68, PutCabString, void(HXCab cab, const char* key, char* block));
HOST_CALL(kHXExtra, 69, GetCabText, HXText(HXCab cab, const char* key));
HOST_CALL(kHXExtra, 70, TakeCabText, HXText(HXCab cab, const char* key));
HOST_CALL(kHXExtra, 71, PutCabText, void(HXCab cab, const char* key, HXText value));
HOST_CALL(kHXExtra, 72, GetCabBinary, const void*(HXCab cab, const char* key, uint32_t* size));
HOST_CALL(kHXExtra, 75, PutCabBinary, void(HXCab cab, const char* key, void* block, uint32_t size));
HOST_CALL(kHXExtra, 84, PutCabPath,
          void(HXCab cab, const char* key, HXFileSys fileSys, HXPathName path));
// *path is null when there is no such entry, or when the item must exist and does not.
HOST_CALL(kCoreTool, 241, MakePathFromCab,
          void(HXCab cab, const char* key, HXFileSys* fileSys, HXPathName* path, HXBool mustExist));

// Preferences go by section and key. What is put is stored when its section is saved, and at quit.
HOST_CALL(kPlenView, 364, GetPreferenceInt32,
          int32_t(const char* section, const char* key, int32_t fallback));
HOST_CALL(kPlenView, 366, CopyPreferenceString, char*(const char* section, const char* key));
HOST_CALL(kPlenView, 368, CopyPreferenceCab, HXCab(const char* section, const char* key));
HOST_CALL(kPlenViewUserInterface, 73, PutPreferenceString,
          void(const char* section, const char* key, char* block));
HOST_CALL(kPlenViewUserInterface, 75, PutPreferenceCab,
          void(const char* section, const char* key, HXCab cab));
HOST_CALL(kPlenViewUserInterface, 78, SavePreferences, void(const char* section));

}  // namespace host

// The viewer's own settings that a plug-in reads.
inline constexpr char kViewerSection[] = "QVPrivate";
// The interface language, as PackedLanguage makes a number of it.
inline constexpr char kLanguageKey[] = "UnixLanguageStartup";
// How every localised text is to be marked, one of HXTextFilter.
inline constexpr char kStringFilterKey[] = "uiStringFilter";

// A language's three letters, the first in the highest byte.
constexpr int32_t PackedLanguage(std::string_view code) {
  return code.at(0) << 16 | code.at(1) << 8 | code.at(2);
}
