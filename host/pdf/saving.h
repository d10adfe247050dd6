#pragma once

namespace plenavo {

// SaveDocument and its will-save handler. An attached document is saved into its carrier, which
// must be open and then needs saving in turn.
void ProvideSavingCalls();

}  // namespace plenavo
