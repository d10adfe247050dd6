#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/api/text.h"

struct HXTextRec {
  std::u16string units;
  uint16_t language = 0;
  uint16_t country = 0;
  std::string lentBytes;  // The last conversion that a caller borrowed.

  bool operator==(const HXTextRec& other) const { return units == other.units; }
};

namespace plenavo {

// Both take null for an empty text.
std::u16string_view UnitsOf(HXText text);
std::string Utf8Of(HXText text);

std::unique_ptr<HXTextRec> TextFromUtf8(std::string_view bytes);

void ProvideTextCalls();

}  // namespace plenavo
