#pragma once

#include <memory>
#include <type_traits>

#include "host/core/errors.h"

namespace plenavo {

template <const auto& kDestroyCall>
struct CallDeleter {
  void operator()(auto* handle) const {
    Try([handle] { kDestroyCall(handle); });
  }
};

// Owns a handle that goes back through a call of host/api/.
template <typename Handle, const auto& kDestroyCall>
using Held = std::unique_ptr<std::remove_pointer_t<Handle>, CallDeleter<kDestroyCall>>;

}  // namespace plenavo
