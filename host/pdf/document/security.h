#pragma once

#include "host/api/types.h"

namespace plenavo {

// Whether a signature certifies the document, which then forbids most changes, an index among
// them, whatever the changes that it allows.
bool IsCertified(PDDoc document);

// The calls that tell how a document is protected and what may be done with it.
void ProvideSecurityCalls();

}  // namespace plenavo
