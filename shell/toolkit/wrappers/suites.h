// The dialog suites. The first accessor that is called acquires them all, once. An accessor
// answers null when the host does not have its suite, or has taken the suites back.

#pragma once

#include "host/api/ui/suites.h"

namespace quelvix {

#define DECLARE_ACCESSOR(Name, servedAs, version) const host::Suite<host::k##Name>* get##Name();
DIALOG_SUITES(DECLARE_ACCESSOR)
#undef DECLARE_ACCESSOR

void AcquireKVXSuitesFromCPlenKVXDialog();
// Listens for the host's word that the suites are going away.
void ReleaseKVXSuites(void* data);

}  // namespace quelvix
