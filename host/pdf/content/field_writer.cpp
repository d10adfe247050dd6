#include "host/pdf/content/field_writer.h"

#include <algorithm>

#include "host/text/word_breaker.h"

namespace plenavo {
namespace {

constexpr size_t kMostUnits = size_t{8} << 20;
// Fields beyond this one take turns with it and the one before, so names stay even and values odd.
constexpr size_t kLastField = UINT16_MAX;

}  // namespace

void FieldWriter::Add(std::u16string_view text, HXValueKind valueKind) {
  const size_t field = std::min(fieldCount_, kLastField - 1 + fieldCount_ % 2);
  ++fieldCount_;
  text = text.substr(0, kMostUnits - unitCount_);
  unitCount_ += text.size();
  BreakIntoWords({text, kind_, static_cast<uint16_t>(field), valueKind}, list_);
}

void FieldWriter::AddNamed(std::u16string_view name, std::u16string_view value,
                           HXValueKind valueKind) {
  Add(name);
  Add(value, valueKind);
}

bool FieldWriter::IsFull() const { return unitCount_ == kMostUnits; }

}  // namespace plenavo
