#pragma once

#include <cstdint>

namespace quelvix {

// The processor time that the process has used in user mode, in ticks of 16 ms. Every time slice is
// counted in them. A reading costs a system call.
uint32_t GetCPUTicks();

}  // namespace quelvix
