// The internet search providers that another plug-in offers for the user to choose from.

#pragma once

#include <cstdint>

#include "host/api/search.h"

namespace quelvix {

// Adds a copy of the name while there is room. A null name empties the list.
void DoSearchAppendVenderToPreferenceList(HXText name, bool selected);
void DoSearchSetInternetPreferenceCallback(SearchProviderProc callback);
// -1 when none is selected.
int16_t DoSearchGetInternetSearchVenderSelection();

}  // namespace quelvix
