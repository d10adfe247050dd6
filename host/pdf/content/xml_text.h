// The texts in the XML that PDFs carry. Nothing outside the given bytes is ever read, and what is
// malformed gives as much as can be made out.

#pragma once

#include <string>
#include <vector>

#include "host/pdf/syntax/object.h"

namespace plenavo {

struct XmpProperty {
  std::u16string name;   // Without its namespace.
  std::u16string value;  // The parts of a list or a structure are on lines of their own.
};

std::vector<XmpProperty> ReadXmp(const PdfObject& metadata);

// The text of a comment that is given with formatting, as a string or a stream.
std::u16string ReadRichText(const PdfObject& richText);

}  // namespace plenavo
