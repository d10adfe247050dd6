#pragma once

namespace plenavo {

// The calls that read, make and change low-level objects.
void ProvideObjectCalls();

}  // namespace plenavo
