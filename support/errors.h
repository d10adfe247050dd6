// The bridge between host errors and C++ exceptions. An error raised while a guard lives unwinds
// the plug-in's frames as _miExceptionInfo; its code stays with the host.

#pragma once

#include <optional>
#include <type_traits>

#include "host/api/core.h"

namespace quelvix {

struct _miExceptionInfo {};

[[noreturn]] void miThrowExceptionToHandler(void* frame);

// Holds a host error frame for as long as it lives.
class _miExceptionPushPop {
 public:
  _miExceptionPushPop() { host::PushErrorFrame(nullptr, miThrowExceptionToHandler); }
  ~_miExceptionPushPop() { host::PopErrorFrame(); }
  _miExceptionPushPop(const _miExceptionPushPop&) = delete;
  _miExceptionPushPop& operator=(const _miExceptionPushPop&) = delete;
};

// Raised for a failure that has no code of its own. Guarded reports it as kErrorGeneral.
inline constexpr HXError kErrorWithoutCode = 0;

[[noreturn]] void Raise(HXError code);

// Runs `work` under a guard and answers the exact code of the error that ended it, for callers
// that raise it again.
template <typename Work>
std::optional<HXError> CatchError(Work&& work) {
  try {
    const _miExceptionPushPop guard;
    work();
    return std::nullopt;
  } catch (const _miExceptionInfo&) {
    return host::CurrentError();
  }
}

// Runs `work` under a guard and answers a status: 0, or a code whose low 16 bits are not all zero.
template <typename Work>
HXError Guarded(Work&& work) {
  const std::optional<HXError> error = CatchError(work);
  if (!error) return 0;
  return static_cast<uint16_t>(*error) != 0 ? *error : kErrorGeneral;
}

// What `work` answers under a guard, or `fallback` after an error.
template <typename Work, typename Result = std::invoke_result_t<Work>>
Result GuardedOr(std::type_identity_t<Result> fallback, Work&& work) {
  CatchError([&] { fallback = work(); });
  return fallback;
}

}  // namespace quelvix
