// Encoded strings from and to the host's texts, PDF objects and localised strings.

#pragma once

#include "host/api/types.h"
#include "support/encoded/record.h"
#include "support/resources/string_ids.h"
#include "support/text/text.h"

namespace quelvix {

// Both take null for an empty string.
CHXText HXTextFromEStr(const EStr* string);
OwnedEStr EStrNewFromHXText(HXText text);

OwnedEStr EStrNewFromIDImpl(StrIDS id);
void EStrSetBytesFromID(EStr& string, StrIDS id);

// Any object has a text: a stream's is its content, and a container's only names its kind.
OwnedEStr EStrNewFromZamObjImpl(ZamObj object);
void EStrSetBytesFromZamObj(EStr& string, ZamObj object);
// Null unless the key's value is a string.
OwnedEStr EStrZamDictGet(ZamObj dictionary, HXAtom key);
// Stores a PDF text string. Raises when the object is no dictionary of a document.
void EStrZamDictPut(ZamObj dictionary, HXAtom key, const EStr* string);

// Whether the host's interface runs from right to left.
bool IsUIMirrored();

}  // namespace quelvix
