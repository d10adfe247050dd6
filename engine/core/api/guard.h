#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <new>
#include <type_traits>

#include "engine/core/base/status.h"
#include "engine/zephrel.h"

namespace zephrel {

// The frame of every flat function: clears the status word and runs `operation`. An exception
// becomes a status, unless an error is there already, and the result is then null or zero.
template <typename Operation>
std::invoke_result_t<Operation> Guard(int32_t* status, Operation&& operation) noexcept {
  std::atomic_ref(*status).store(kIxOk, std::memory_order_relaxed);
  try {
    return operation();
  } catch (const StatusError& error) {
    Status(status).Set(error.code);
  } catch (const std::bad_alloc&) {
    Status(status).Set(kIxOutOfMemory);
  } catch (const std::exception&) {
    Status(status).Set(kIxGeneralError);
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
