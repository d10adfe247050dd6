// Suites: small function tables that a plug-in acquires by name and version, and calls by position.
// As with the calls of call.h, each is declared once and the compiler checks both sides.

#pragma once

#include "host/api/core.h"

namespace host {

struct SuiteId {
  const char* name;
  uint32_t version;
};

// An acquired suite. Positions count from 0.
template <const SuiteId& kId>
struct Suite : HFTRec {};

template <const SuiteId& kId, typename Signature>
struct SuiteCall;

template <const SuiteId& kId, typename Result, typename... Arguments>
struct SuiteCall<kId, Result(Arguments...)> {
  using Procedure = Result (*)(Arguments...);

  uint32_t position;
  const char* name;

  // Raises a host error for a suite that could not be had.
  Result operator()(const Suite<kId>* suite, Arguments... arguments) const {
    if (!suite) [[unlikely]] {
      RaiseError(kErrorNotProvided);
      __builtin_unreachable();
    }
    const HFTEntry entry = position < suite->entryCount ? suite->entries[position] : nullptr;
    if (!entry) [[unlikely]] {
      suite->raiseMissing(name);
      __builtin_unreachable();
    }
    return reinterpret_cast<Procedure>(entry)(arguments...);
  }
};

}  // namespace host

// Declares the call `name`: entry `position` of the suite `id`, with the signature that follows.
#define SUITE_CALL(id, position, name, ...) \
  inline constexpr ::host::SuiteCall<id, __VA_ARGS__> name { position, #name }

// Both answer 0 for success. A suite that the host does not have comes back null.
struct MWSuiteAccess {
  HXError (*acquire)(const char* name, uint32_t version, const HFTRec** suite);
  HXError (*release)(const char* name, uint32_t version);
};

// A plug-in as the suites know it.
struct MWPlugin;

namespace host {

HOST_CALL(kPlenViewMorvash, 1, SuiteAccess, const MWSuiteAccess*());
HOST_CALL(kPlenViewMorvash, 2, PluginReference, MWPlugin*(HXExtension extension));

}  // namespace host
