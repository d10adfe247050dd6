/*
 * Keeps one provider list for the whole process, made on first use; the calls here fill it.
 */
#include "shell/dialogs/search_providers.h"

namespace quelvix {

VenderNameList& GetVenderNameList() {
  static VenderNameList list;
  return list;
}

void DoSearchAppendVenderToPreferenceList(HXText name, bool selected) {
  VenderNameList& list = GetVenderNameList();
  if (!name) return list.names.clear();
  if (list.names.size() == VenderNameList::kMaxNames) return;
  list.names.emplace_back(name);
  // The new name is the last one, so its index is at most 18 and fits in int16_t.
  if (selected) list.selection = static_cast<int16_t>(list.names.size() - 1);
}

void DoSearchSetInternetPreferenceCallback(SearchProviderProc callback) {
  GetVenderNameList().callback = callback;
}

int16_t DoSearchGetInternetSearchVenderSelection() { return GetVenderNameList().selection; }

}  // namespace quelvix
