#include "support/script/engine.h"

#include "support/platform/tables.h"

namespace quelvix {

bool ESHFTInit() { return EnsureTable(host::kES, kScriptTableVersion); }

}  // namespace quelvix
