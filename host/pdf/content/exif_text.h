#pragma once

#include <string>

#include "host/pdf/syntax/object.h"

namespace plenavo {

// The values of a JPEG image's EXIF entries, a line each. Empty for any other object.
std::u16string ReadExif(const PdfObject& image);

}  // namespace plenavo
