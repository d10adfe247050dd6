// A document may name an index as its own. Opening the document offers that index to the user.

#pragma once

#include "host/api/types.h"

namespace quelvix {

// Asks before it loads the index, unless the user has said never to ask about that location.
void LoadAssociatedIndexForDoc(QVDoc viewerDoc, HXError error = 0, void* data = nullptr);

}  // namespace quelvix
