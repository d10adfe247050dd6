/*
 * Reads the operands that open a marked-content sequence into a ContentMark. The first operand
 * gives the tag; the rest either name an entry of the page's resources or are the properties
 * themselves, and the replacement text is taken from whichever form is present.
 */
#include "host/pdf/page/marked_content.h"

#include <algorithm>

#include "host/core/atoms.h"
#include "host/core/encodings.h"
#include "host/core/errors.h"

namespace plenavo {
namespace {

// Atoms are few and last for ever, so a document may not make up its own.
constexpr std::string_view kStructureTypes[] = {
    "P",     "Span",      "H",    "H1",    "H2",       "H3",        "H4",     "H5",
    "H6",    "L",         "LI",   "Lbl",   "LBody",    "Table",     "TR",     "TH",
    "TD",    "Caption",   "Code", "Quote", "Note",     "Link",      "Figure", "Formula",
    "Title", "Reference", "TOCI", "Index", "BibEntry", "BlockQuote"};

HXAtom StructureTag(std::string_view name) {
  // A name outside the list yields the null atom and is never interned.
  return std::ranges::find(kStructureTypes, name) != std::end(kStructureTypes) ? Intern(name)
                                                                               : kNullAtom;
}

}  // namespace

ContentMark ReadContentMark(const PdfFile& file, const PdfObject& resources,
                            std::span<const Operand> operands) {
  if (operands.empty()) return {};
  ContentMark mark{.tag = StructureTag(operands[0].bytes)};
  if (operands.size() == 2 && operands[1].type == Operand::kName) {
    mark.properties = resources["Properties"][std::string(operands[1].bytes).c_str()];
    // "OC" is no structure type, so a layer's mark has a null tag.
    mark.isHidden = operands[0].bytes == "OC" && IsLayerHidden(file, mark.properties);
    if (const PdfObject text = mark.properties["ActualText"]) mark.actualText = text.Text();
  }
  // Properties in line come as a flat run: in /Span /ActualText (fi), i = 1 matches and operand 2
  // is the text. With two operands this loop doesn't run.
  for (size_t i = 1; i + 1 < operands.size(); ++i) {
    if (operands[i].type == Operand::kName && operands[i].bytes == "ActualText") {
      mark.actualText = FromPdfString(operands[i + 1].bytes);
    }
  }
  return mark;
}

bool IsLayerHidden(const PdfFile& file, const PdfObject& layer) {
  bool isHidden = false;
  if (layer.IsDict()) {
    // An error is dropped here, so a layer whose state can't be read counts as visible.
    Try([&] { isHidden = Mu(pdf_is_ocg_hidden, file.get(), nullptr, "View", layer.get()); });
  }
  return isHidden;
}

}  // namespace plenavo
