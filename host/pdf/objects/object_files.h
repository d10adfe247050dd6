// Files in PDF syntax that are no documents, such as index definitions.

#pragma once

namespace plenavo {

void ProvideObjectFileCalls();

}  // namespace plenavo
