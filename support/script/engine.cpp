#include "support/script/engine.h"

namespace quelvix {

bool ESHFTInit() {
  if (!gESHFT) gESHFT = host::FindTable(host::AtomFromName(host::kES.name), kScriptTableVersion);
  return gESHFT != nullptr;
}

}  // namespace quelvix
