#pragma once

#include <optional>
#include <span>
#include <string>

#include "host/api/types.h"
#include "host/pdf/page/content_lexer.h"
#include "host/pdf/syntax/pdf_file.h"

namespace plenavo {

// What the start of a marked-content sequence says of the text in it.
struct ContentMark {
  HXAtom tag = kNullAtom;  // One of the standard structure types.
  bool isHidden = false;   // On a layer that is switched off.
  std::optional<std::u16string> actualText;
  PdfObject properties;  // When they are a resource, and not written in line.
};

ContentMark ReadContentMark(const PdfFile& file, const PdfObject& resources,
                            std::span<const Operand> operands);

// Takes null for content that is on no layer.
bool IsLayerHidden(const PdfFile& file, const PdfObject& layer);

}  // namespace plenavo
