// How the script wrappers call the engine. No error leaves them: each ends in a hook that does
// nothing, and the operation gives its default, such as an undefined value, 0 or null.

#pragma once

#include <type_traits>

#include "host/api/script.h"
#include "support/errors.h"

namespace quelvix {

// Acquires the script engine's table unless it is held. False when the host has no engine.
bool ESHFTInit();

class CHXDummyBaseClass {};

namespace CES {

class Val;

inline void throwInternalException(ESContext /*context*/) {}
inline void throwException(const Val& /*exception*/) {}

}  // namespace CES

namespace COP {

// The policy for a failure of the engine or the host, and for an exception that a script threw.
template <typename Exception, typename Context>
struct ExceptionOp {
  static void OnInternalException(Context context) { CES::throwInternalException(context); }
  static void OnException(const Exception& exception) { CES::throwException(exception); }
};

}  // namespace COP

namespace CES {

using Errors = COP::ExceptionOp<Val, ESContext>;

// Makes a host call under a guard. After a host error it answers 0 or null.
template <typename Call, typename... Arguments>
auto CallEngine(ESContext context, const Call& call, Arguments... arguments) {
  using Result = std::invoke_result_t<Call, Arguments...>;
  if constexpr (std::is_void_v<Result>) {
    if (Guarded([&] { call(arguments...); }) != 0) Errors::OnInternalException(context);
  } else {
    Result result{};
    if (Guarded([&] { result = call(arguments...); }) != 0) Errors::OnInternalException(context);
    return result;
  }
}

// For a handle that must not be null.
template <typename Handle>
Handle Checked(Handle handle, ESContext context = nullptr) {
  if (!handle) Errors::OnInternalException(context);
  return handle;
}

}  // namespace CES
}  // namespace quelvix
