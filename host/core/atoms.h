#pragma once

#include <string_view>

#include "host/api/types.h"

namespace plenavo {

// Atoms last as long as the process. Raises when there are no more to give.
HXAtom Intern(std::string_view name);

// Empty for what is no atom.
const char* NameOfAtom(HXAtom atom);

void ProvideAtomCalls();

}  // namespace plenavo
