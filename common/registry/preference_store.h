// The plug-in's cabinets in the host's preferences. Each is read as a copy and written back whole.

#pragma once

#include "common/registry/search_options.h"
#include "support/preferences/cabinet.h"

namespace quelvix {

// Without a cabinet when none is stored.
inline CHXCab ReadPreferenceCab(const char* name) {
  return CHXCab::Adopt(host::CopyPreferenceCab(kPreferenceSection, name));
}

inline void WritePreferenceCab(const char* name, CHXCab cab) {
  cab.ensure();
  host::PutPreferenceCab(kPreferenceSection, name, cab.detach());
}

}  // namespace quelvix
