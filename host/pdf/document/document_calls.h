#pragma once

namespace plenavo {

// The calls that open and close documents and tell their facts.
void ProvideDocumentCalls();

}  // namespace plenavo
