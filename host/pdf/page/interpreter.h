// Reads pages for their text alone. MuPDF's own interpreter prepares everything for drawing, which
// takes several times as long, and it sets no limit to what a page may ask of it.

#pragma once

#include <vector>

#include "host/pdf/page/font.h"
#include "host/pdf/page/line.h"

namespace plenavo {

struct PageContent {
  TaggedText text;
  // The images, forms and marked-content properties that the page uses, each once.
  std::vector<PdfObject> objects;
};

// Raises kErrorSizeOverflow when the page asks for more work than `byteLimit` bytes of content
// would: a form counts each time that it is run, and text that is shown counts many times over.
PageContent InterpretPage(const PdfFile& file, const PdfObject& page, FontCache& fonts,
                          size_t byteLimit);

}  // namespace plenavo
