/*
 * Writes a page's comments, EXIF values and XMP as fields, taking annotations and the page's own
 * XMP from its dictionary and the objects it shows from PageReader. Objects that yield no text
 * take up no field, but a comment without text still does.
 */
#include "host/pdf/content/page_fields.h"

#include "host/pdf/content/exif_text.h"
#include "host/pdf/content/xml_text.h"

namespace plenavo {
namespace {

// A pop-up only repeats the text of its comment.
bool IsComment(const PdfObject& annotation) {
  const std::string_view type = annotation["Subtype"].Name();
  return annotation.IsDict() && type != "Link" && type != "Widget" && type != "Popup";
}

void WriteMetadata(const PdfObject& object, FieldWriter& fields) {
  if (fields.IsFull()) return;
  std::u16string text;
  // All the properties of one object are joined into a single field, so an object takes at most
  // one field number however much XMP it has.
  for (const XmpProperty& property : ReadXmp(object["Metadata"])) text += property.value + u'\n';
  if (!text.empty()) fields.Add(text);
}

}  // namespace

void WriteComments(PageReader& pages, int page, FieldWriter& fields) {
  const PdfObject annotations = pages.Dictionary(page)["Annots"];
  for (int i = 0; i < annotations.Size() && !fields.IsFull(); ++i) {
    const PdfObject annotation = annotations.At(i);
    if (!IsComment(annotation)) continue;
    const std::u16string plain = annotation["Contents"].Text();
    // The rich text is read only if the plain text is empty, so a comment that has both is not
    // found twice.
    fields.Add(plain.empty() ? ReadRichText(annotation["RC"]) : plain);
  }
}

void WriteExif(PageReader& pages, int page, FieldWriter& fields) {
  for (const PdfObject& object : pages.Read(page).objects) {
    if (const std::u16string text = ReadExif(object); !text.empty()) fields.Add(text);
  }
}

void WriteObjectMetadata(PageReader& pages, int page, FieldWriter& fields) {
  WriteMetadata(pages.Dictionary(page), fields);
  for (const PdfObject& object : pages.Read(page).objects) WriteMetadata(object, fields);
}

}  // namespace plenavo
