#pragma once

namespace plenavo {

// The calls that make a document's word finder and get word lists from it.
void ProvideWordFinderCalls();

}  // namespace plenavo
