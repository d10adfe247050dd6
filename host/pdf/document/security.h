#pragma once

namespace plenavo {

// The calls that tell how a document is protected and what may be done with it.
void ProvideSecurityCalls();

}  // namespace plenavo
