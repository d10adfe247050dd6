#pragma once

#include <cstddef>
#include <cstdint>

namespace zephrel {

// The English message of a status code. Codes without one of their own share a default.
const char* StatusCodeMessage(int32_t code);

// The same, also copied to `buffer`, cut to fit and terminated, unless that is null or empty.
const char* GetStatus(int32_t code, char* buffer, size_t size);

// A process-wide cell that the engine itself leaves alone: stores `code` if asked to, and returns
// what the cell holds.
int32_t SetErrorCode(int32_t code, bool set);

}  // namespace zephrel
