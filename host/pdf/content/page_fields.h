// The kinds of content that belong to a page besides its text.

#pragma once

#include "host/pdf/content/field_writer.h"
#include "host/pdf/page/page_reader.h"

namespace plenavo {

void WriteComments(PageReader& pages, int page, FieldWriter& fields);
void WriteExif(PageReader& pages, int page, FieldWriter& fields);
// The XMP of the page itself and of what it shows.
void WriteObjectMetadata(PageReader& pages, int page, FieldWriter& fields);

}  // namespace plenavo
