// The preference store: one file in the configuration folder, read when it is first needed.

#pragma once

#include "host/viewer/cabinet.h"

namespace plenavo {

int32_t IntegerPreference(const char* section, const char* key, int32_t fallback);
void SetPreference(const char* section, const char* key, CabValue value);

// Holds for this run only.
void OverridePreference(const char* section, const char* key, CabValue value);

// Stores what this process has set, and keeps what others have stored meanwhile. A failure is
// reported as a problem. Nothing is stored once the stored preferences could not be read, since
// that would lose them.
void SavePreferences();

void ProvidePreferenceCalls();

}  // namespace plenavo
