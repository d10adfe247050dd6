#pragma once

#include <cstdint>
#include <string>

#include "host/api/types.h"

namespace quelvix {

// A value beyond 32 bits gives the nearest one within them, and what is no number gives 0.
int32_t miFloor(double value);
int32_t miCeil(double value);
int32_t miRoundToInt(double value);  // An exact half goes toward zero.

// A fixed-point number as the host writes it, with at most that many decimal places.
std::string TextOfFixed(HXFixed value, int16_t decimals);

inline char16_t miGetUserNativeZeroDigit() { return u'0'; }
inline bool miIsCurrentKeyBoardRightToLeft() { return false; }

}  // namespace quelvix
