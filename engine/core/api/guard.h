#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <new>
#include <type_traits>

#include "engine/zephrel.h"

namespace zephrel {

// The frame of every flat function: clears the status word and runs `operation`. An exception
// becomes a status, unless an error is there already, and the result is then null or zero.
template <typename Operation>
std::invoke_result_t<Operation> Guard(int32_t* status, Operation&& operation) noexcept {
  const std::atomic_ref<int32_t> word(*status);
  const auto fail = [&](int32_t code) {
    if (word.load(std::memory_order_relaxed) >= 0) word.store(code, std::memory_order_relaxed);
  };
  word.store(kIxOk, std::memory_order_relaxed);
  try {
    return operation();
  } catch (const std::bad_alloc&) {
    fail(kIxOutOfMemory);
  } catch (const std::exception&) {
    fail(kIxGeneralError);
  }
  return std::invoke_result_t<Operation>();
}

// The same for a flat function that has no status word.
template <typename Operation>
std::invoke_result_t<Operation> Guard(Operation&& operation) noexcept {
  int32_t unreported = kIxOk;
  return Guard(&unreported, operation);
}

}  // namespace zephrel
