#pragma once

#include <cstdint>

namespace zephrel {

// Ends the running interface call, whose frame stores the code into the caller's status word.
struct StatusError {
  int32_t code;
};

inline void Require(bool condition, int32_t code) {
  if (!condition) [[unlikely]]
    throw StatusError{code};
}

}  // namespace zephrel
