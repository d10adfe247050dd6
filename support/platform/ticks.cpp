#include "support/platform/ticks.h"

#include <sys/resource.h>

#include <chrono>

namespace quelvix {

uint32_t GetCPUTicks() {
  using Ticks = std::chrono::duration<int64_t, std::ratio<16, 1000>>;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto used = std::chrono::seconds(usage.ru_utime.tv_sec) +
                    std::chrono::microseconds(usage.ru_utime.tv_usec);
  return static_cast<uint32_t>(std::chrono::floor<Ticks>(used).count());
}

}  // namespace quelvix
