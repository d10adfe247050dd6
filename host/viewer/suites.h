// The suites that the host serves, and how it knows the plug-ins that acquire them.

#pragma once

#include "host/api/suite.h"

struct MWPlugin {
  void* resourceContext = nullptr;
};

namespace plenavo {

// Starts serving a suite, without any entry, unless it is served already.
void ServeSuite(const host::SuiteId& id);

void FillEntry(const host::SuiteId& id, uint32_t position, HFTEntry entry);

// Makes `procedure`, a function or a lambda without captures, the host's answer to `call`.
template <const host::SuiteId& kId, typename Signature>
void Provide(const host::SuiteCall<kId, Signature>& call,
             typename host::SuiteCall<kId, Signature>::Procedure procedure) {
  FillEntry(kId, call.position, host::AsEntry(procedure));
}

void ProvideSuiteCalls();

}  // namespace plenavo
