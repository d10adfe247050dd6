// MuPDF reads an integer of the file in 32 bits, so that 3000000000 comes out negative, and a real
// number as a float, which keeps some 7 digits. This reads a number again, whole, from the bytes of
// the object that holds it.

#pragma once

#include <string>

#include "host/pdf/syntax/object.h"

namespace plenavo {

// The number of a dictionary's entry as the file writes it: an optional sign, digits, and perhaps a
// point and more digits. It is the number as MuPDF read it when the file's bytes do not show it
// beyond doubt (an object changed in memory, or two entries of the name that read alike).
std::string NumberTextAt(const PdfObject& dict, const char* key);

}  // namespace plenavo
