// The internet search providers that another plug-in offers for the user to choose from.

#pragma once

#include <cstdint>
#include <vector>

#include "host/api/search.h"
#include "support/text/text.h"

namespace quelvix {

struct VenderNameList {
  static constexpr size_t kMaxNames = 19;
  static constexpr int16_t kNoSelection = -1;

  // With fewer than two there is nothing to choose.
  bool OffersChoice() const { return callback && names.size() >= 2; }

  std::vector<CHXText> names;
  int16_t selection = kNoSelection;
  SearchProviderProc callback = nullptr;
};

VenderNameList& GetVenderNameList();

// Adds a copy of the name while there is room. A null name empties the list.
void DoSearchAppendVenderToPreferenceList(HXText name, bool selected);
void DoSearchSetInternetPreferenceCallback(SearchProviderProc callback);
int16_t DoSearchGetInternetSearchVenderSelection();

}  // namespace quelvix
