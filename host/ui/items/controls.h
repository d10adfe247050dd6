#pragma once

#include <memory>

#include "host/ui/items/item.h"
#include "host/ui/items/layout.h"

namespace plenavo {

// The items that show one text or one value. Null when the node is of another kind.
std::unique_ptr<Item> MakeControl(const LayoutNode& node);

}  // namespace plenavo
