/*
 * Acquires the host's dialog suites on first use, keeps them in globals and releases them when the
 * host announces their end. DIALOG_SUITES is expanded for the globals, the table and the
 * accessors, so a suite added there gets all three. An accessor that finds its global null starts
 * the acquisition, which goes through the whole table and not just its own suite.
 */
#include "shell/toolkit/wrappers/suites.h"

namespace quelvix {
namespace {

#define DEFINE_GLOBAL(Name, servedAs, version) const HFTRec* s##Name = nullptr;
DIALOG_SUITES(DEFINE_GLOBAL)
#undef DEFINE_GLOBAL

// A suite counts as acquired while its global is set.
struct SuiteInfo {
  const host::SuiteId& id;
  const HFTRec*& global;
};

#define DEFINE_ROW(Name, servedAs, version) {host::k##Name, s##Name},
// Rows refer to the globals themselves, so filling or clearing a row changes what the accessors
// return.
constexpr SuiteInfo g_SuitesInfoArray[] = {DIALOG_SUITES(DEFINE_ROW)};
#undef DEFINE_ROW

bool gKVXSuitesAcquired = false;

}  // namespace

#define DEFINE_ACCESSOR(Name, servedAs, version)                    \
  const host::Suite<host::k##Name>* get##Name() {                   \
    if (!s##Name) AcquireKVXSuitesFromCPlenKVXDialog();             \
    return static_cast<const host::Suite<host::k##Name>*>(s##Name); \
  }
DIALOG_SUITES(DEFINE_ACCESSOR)
#undef DEFINE_ACCESSOR

void AcquireKVXSuitesFromCPlenKVXDialog() {
  if (gKVXSuitesAcquired) return;
  host::ServeDialogSuites();
  // Without the access object the next accessor call tries again.
  if (const MWSuiteAccess* const access = host::SuiteAccess()) {
    for (const SuiteInfo& suite : g_SuitesInfoArray) {
      // Skips a suite already held, so that one release balances each acquisition.
      if (!suite.global) access->acquire(suite.id.name, suite.id.version, &suite.global);
    }
    gKVXSuitesAcquired = true;
  }
  host::Listen(host::kDialogSuitesWillGo, ReleaseKVXSuites);
  host::DidAcquireDialogSuites();
}

void ReleaseKVXSuites(void* /*data*/) {
  // The flag is read but not cleared: after a release, acquiring returns at once and accessors
  // answer null.
  const MWSuiteAccess* const access = gKVXSuitesAcquired ? host::SuiteAccess() : nullptr;
  if (!access) return;
  for (const SuiteInfo& suite : g_SuitesInfoArray) {
    if (suite.global) access->release(suite.id.name, suite.id.version);
    suite.global = nullptr;
  }
}

}  // namespace quelvix
