#include "support/strings/numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/api/text.h"

namespace quelvix {
namespace {

// Enough for a sign, five whole digits, a point and far more places than 16 fraction bits hold.
constexpr size_t kFixedTextSize = 130;

int32_t Saturated(double whole) {
  using Limits = std::numeric_limits<int32_t>;
  if (std::isnan(whole)) return 0;
  return static_cast<int32_t>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

}  // namespace

int32_t miFloor(double value) { return Saturated(std::floor(value)); }

int32_t miCeil(double value) { return Saturated(std::ceil(value)); }

int32_t miRoundToInt(double value) {
  return value < 0 ? miFloor(value + 0.5) : miCeil(value - 0.5);
}

std::string TextOfFixed(HXFixed value, int16_t decimals) {
  char text[kFixedTextSize];
  host::FormatFixed(value, text, sizeof text, decimals);
  return text;
}

}  // namespace quelvix
