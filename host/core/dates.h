#pragma once

#include <ctime>
#include <functional>

#include "host/api/dates.h"

namespace plenavo {

// Without one, the host reads the system's clock.
using Clock = std::function<std::time_t()>;
void SetClock(Clock clock);

HXTimeRec UtcRecord(std::time_t instant);

void ProvideDateCalls();

}  // namespace plenavo
