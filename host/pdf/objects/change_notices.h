// Tells listeners what a change of a low-level object means for its document.

#pragma once

#include "host/pdf/objects/object_store.h"

namespace plenavo {

// An entry of an attachment, of its file's parameters or of its collection item has changed.
void AnnounceKeyChange(const LentObject& dict, HXAtom key);

// A name tree has got a value for a name.
void AnnounceNewElement(const LentObject& array, int index);

}  // namespace plenavo
