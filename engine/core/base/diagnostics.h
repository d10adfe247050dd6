#pragma once

#include <cstdint>
#include <cstdio>

namespace zephrel {

// Standard output belongs to the program that uses the engine, so these lines are printed only by
// a build that defines ZEPHREL_DIAGNOSTICS.
inline void PrintDiagnostic([[maybe_unused]] const char* format, [[maybe_unused]] uint32_t value) {
#ifdef ZEPHREL_DIAGNOSTICS
  std::printf(format, static_cast<int>(value));
#endif
}

}  // namespace zephrel
