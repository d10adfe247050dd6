// Fits the height of a text item to its text.

#pragma once

#include <span>

#include "shell/toolkit/wrappers/item.h"

namespace quelvix::KVXUtils {

// A null or empty text leaves the item no height. The text itself is not set.
void ResizeItemToFitText(IKVXItem item, HXText text);

// Sets the text, fits the item to it, and moves the items below, except those in `ignoreIDs`, by as
// much. An empty text hides the item and closes its gap.
void SetTextAndResize(IKVXItem item, HXText text, std::span<const int32_t> ignoreIDs,
                      bool allowShrink, bool growDialog);

}  // namespace quelvix::KVXUtils
