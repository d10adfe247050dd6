// Lets the plug-in link until the dialogs are there.

#include "shell/dialogs/launch.h"
#include "shell/dialogs/search_preferences.h"
#include "shell/dialogs/search_providers.h"
#include "support/errors.h"

namespace quelvix {

// Weak definitions, which give way at link time to an ordinary definition of the same function.
// Where there is none, Init_KVX_SrchPrefs answers false, Term_KVX_SrchPrefs does nothing, and the
// other five raise kErrorNotProvided.
[[gnu::weak]] void EmbedIndexLaunch(void*) { Raise(kErrorNotProvided); }
[[gnu::weak]] void RunSelectIndexDialog() { Raise(kErrorNotProvided); }
[[gnu::weak]] bool Init_KVX_SrchPrefs() { return false; }
[[gnu::weak]] void Term_KVX_SrchPrefs() {}
[[gnu::weak]] void DoSearchAppendVenderToPreferenceList(HXText, bool) { Raise(kErrorNotProvided); }
[[gnu::weak]] void DoSearchSetInternetPreferenceCallback(SearchProviderProc) {
  Raise(kErrorNotProvided);
}
[[gnu::weak]] int16_t DoSearchGetInternetSearchVenderSelection() { Raise(kErrorNotProvided); }

}  // namespace quelvix
