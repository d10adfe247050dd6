// The kinds of content that belong to no page.

#pragma once

#include "host/pdf/content/field_writer.h"
#include "host/pdf/document/document.h"

namespace plenavo {

void WriteBookmarks(const Document& document, FieldWriter& fields);
void WriteSignatures(const Document& document, FieldWriter& fields);
void WriteInfo(const Document& document, FieldWriter& fields);
void WriteXmpValues(const Document& document, FieldWriter& fields);
void WriteXmpFields(const Document& document, FieldWriter& fields);
// What the collection that the document is a member of says about it.
void WriteManifest(const Document& document, FieldWriter& fields);

}  // namespace plenavo
