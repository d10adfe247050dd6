// What kind of host window each style of dialog gets.

#pragma once

#include "host/api/ui/windows.h"

namespace quelvix {

QVWindowLayer LayerOfStyle(KVXDialogStyle style);
uint32_t WindowFlagsOfStyle(KVXDialogStyle style);

}  // namespace quelvix
