#include "host/pdf/content/document_fields.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "host/core/encodings.h"
#include "host/pdf/attachments/attachment_path.h"
#include "host/pdf/content/xml_text.h"
#include "host/pdf/syntax/tree_walk.h"

namespace plenavo {
namespace {

// In the order of HXInfoField.
constexpr std::array<const char*, kInfoFirstCustom> kInfoKeys = {
    "Title",    "Author",       "Subject", "Keywords", "Creator",
    "Producer", "CreationDate", "ModDate", "Trapped"};
// Longer than any float in fixed notation.
constexpr size_t kLongestNumber = 64;

std::u16string NumberText(const PdfObject& number) {
  if (Mu(pdf_is_int, number.get())) return FromUtf8(std::to_string(number.Integer()));
  std::array<char, kLongestNumber> digits;
  const auto end =
      std::to_chars(digits.begin(), digits.end(), number.Real(), std::chars_format::fixed).ptr;
  return {digits.begin(), end};
}

void WriteValue(std::u16string_view name, const PdfObject& value, bool isDate,
                FieldWriter& fields) {
  if (fields.IsFull()) return;
  if (value.IsNumber()) {
    fields.AddNamed(name, NumberText(value), kValueNumber);
  } else {
    fields.AddNamed(name, value.Text(), isDate ? kValueDate : kValueText);
  }
}

// Null unless the column's type names one of the facts that every attachment has.
PdfObject StandardValue(std::string_view type, const PdfObject& fileSpec) {
  const PdfObject parameters = EmbeddedFileOf(fileSpec)["Params"];
  if (type == "F") return fileSpec["UF"] ? fileSpec["UF"] : fileSpec["F"];
  if (type == "Desc") return fileSpec["Desc"];
  if (type == "Size" || type == "CreationDate" || type == "ModDate") {
    return parameters[std::string(type).c_str()];
  }
  return {};
}

void WriteCollectionItem(const PdfObject& schema, const PdfObject& fileSpec, FieldWriter& fields) {
  const PdfObject item = fileSpec["CI"];
  for (int i = 0; i < item.CountKeys(); ++i) {
    const PdfObject key = item.KeyAt(i);
    if (key.Name() == "Type") continue;
    const PdfObject column = schema[std::string(key.Name()).c_str()];
    const PdfObject value = item.ValueAt(i);
    // A value that is shown with a prefix comes wrapped.
    WriteValue((column["N"] ? column["N"] : key).Text(), value.IsDict() ? value["D"] : value,
               column["Subtype"].Name() == "D", fields);
  }
  for (int i = 0; i < schema.CountKeys(); ++i) {
    const PdfObject column = schema.ValueAt(i);
    const std::string_view type = column["Subtype"].Name();
    if (const PdfObject value = StandardValue(type, fileSpec)) {
      WriteValue(column["N"].Text(), value, type.ends_with("Date"), fields);
    }
  }
}

}  // namespace

void WriteBookmarks(const Document& document, FieldWriter& fields) {
  WalkTree(document.File().Root()["Outlines"]["First"], {"First", "Next"},
           [&](const PdfObject& bookmark) {
             if (!fields.IsFull()) fields.Add(bookmark["Title"].Text());
           });
}

void WriteSignatures(const Document& document, FieldWriter& fields) {
  WalkTree(document.File().Root()["AcroForm"]["Fields"], {"Kids"}, [&](const PdfObject& field) {
    const PdfObject signature = field["V"];
    if (!signature.IsDict() || field.Inherited("FT").Name() != "Sig" || fields.IsFull()) return;
    std::u16string text;
    for (const char* key : {"Name", "Reason", "Location", "ContactInfo"}) {
      text += signature[key].Text() + u'\n';
    }
    fields.Add(text);
  });
}

void WriteInfo(const Document& document, FieldWriter& fields) {
  const PdfObject info = document.File().Trailer()["Info"];
  // A missing entry still takes its pair of fields, so that a field's number tells its entry.
  for (size_t field = 0; field < kInfoKeys.size(); ++field) {
    const PdfObject value = info[kInfoKeys[field]];
    const bool isDate = field == kInfoCreationDate || field == kInfoModDate;
    WriteValue(value ? FromUtf8(kInfoKeys[field]) : u"", value, isDate, fields);
  }
  for (int i = 0; i < info.CountKeys(); ++i) {
    const PdfObject key = info.KeyAt(i);
    if (std::ranges::find(kInfoKeys, key.Name()) == kInfoKeys.end()) {
      WriteValue(key.Text(), info.ValueAt(i), false, fields);
    }
  }
}

void WriteXmpValues(const Document& document, FieldWriter& fields) {
  for (const XmpProperty& property : ReadXmp(document.File().Root()["Metadata"])) {
    fields.Add(property.value);
  }
}

void WriteXmpFields(const Document& document, FieldWriter& fields) {
  for (const XmpProperty& property : ReadXmp(document.File().Root()["Metadata"])) {
    fields.AddNamed(property.name, property.value);
  }
}

void WriteManifest(const Document& document, FieldWriter& fields) {
  const AttachmentPath* const path = AttachmentPath::From(document.FilePath());
  if (!path) return;
  const DocumentRef carrier = OpenDocument(path->Carrier());
  const PdfObject collection = carrier->File().Root()["Collection"];
  if (!collection.IsDict()) return;
  WriteCollectionItem(collection["Schema"], carrier->Attachments().FileSpecAt(path->Place()),
                      fields);
}

}  // namespace plenavo
