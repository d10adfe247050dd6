/*
 * Turns the sources that belong to the whole document, from bookmarks and signatures to the Info
 * dictionary, XMP and a collection's data about its member, into fields of a FieldWriter.
 * WriteValue is the common route for dictionary entries and adds a name and its value as a pair,
 * so names get even field numbers and values odd ones. Once the writer is full, the remaining
 * entries add nothing.
 */
#include "host/pdf/content/document_fields.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "host/core/encodings.h"
#include "host/pdf/attachments/attachment_path.h"
#include "host/pdf/content/xml_text.h"
#include "host/pdf/syntax/number_text.h"
#include "host/pdf/syntax/tree_walk.h"

namespace plenavo {
namespace {

// In the order of HXInfoField.
constexpr std::array<const char*, kInfoFirstCustom> kInfoKeys = {
    "Title",    "Author",       "Subject", "Keywords", "Creator",
    "Producer", "CreationDate", "ModDate", "Trapped"};

// The value of a dictionary's entry.
void WriteValue(std::u16string_view name, const PdfObject& holder, const char* key, bool isDate,
                FieldWriter& fields) {
  if (fields.IsFull()) return;
  const PdfObject value = holder[key];
  if (value.IsNumber()) {
    // NumberTextAt works from the dictionary and the key, not from the value, which is why
    // WriteValue is given both.
    fields.AddNamed(name, FromUtf8(NumberTextAt(holder, key)), kValueNumber);
  } else {
    fields.AddNamed(name, value.Text(), isDate ? kValueDate : kValueText);
  }
}

struct Entry {
  PdfObject holder;
  std::string key;
};

// Nothing unless the column's type names one of the facts that every attachment has.
std::optional<Entry> StandardEntry(std::string_view type, const PdfObject& fileSpec) {
  // UF, the Unicode file name, is preferred to F when both are there.
  if (type == "F") return Entry{fileSpec, fileSpec["UF"] ? "UF" : "F"};
  if (type == "Desc") return Entry{fileSpec, "Desc"};
  if (type == "Size" || type == "CreationDate" || type == "ModDate") {
    return Entry{EmbeddedFileOf(fileSpec)["Params"], std::string(type)};
  }
  return std::nullopt;
}

// Two passes are needed. The first writes the values in the attachment's own CI dictionary, named
// by the column's N or else by the raw key. The second covers schema columns such as Size or
// ModDate, whose values are taken from the file specification or the embedded file's Params.
void WriteCollectionItem(const PdfObject& schema, const PdfObject& fileSpec, FieldWriter& fields) {
  const PdfObject item = fileSpec["CI"];
  for (int i = 0; i < item.CountKeys(); ++i) {
    const std::string key(item.KeyAt(i).Name());
    if (key == "Type") continue;
    const PdfObject column = schema[key.c_str()];
    const PdfObject value = item.ValueAt(i);
    const std::u16string name = (column["N"] ? column["N"] : item.KeyAt(i)).Text();
    const bool isDate = column["Subtype"].Name() == "D";
    // A value that is shown with a prefix comes wrapped.
    if (value.IsDict()) {
      // The bare value lies under D in the wrapper, so the wrapper itself serves as the holder.
      WriteValue(name, value, "D", isDate, fields);
    } else {
      WriteValue(name, item, key.c_str(), isDate, fields);
    }
  }
  for (int i = 0; i < schema.CountKeys(); ++i) {
    const PdfObject column = schema.ValueAt(i);
    const std::string_view type = column["Subtype"].Name();
    const std::optional<Entry> entry = StandardEntry(type, fileSpec);
    if (entry && entry->holder[entry->key.c_str()]) {
      WriteValue(column["N"].Text(), entry->holder, entry->key.c_str(), type.ends_with("Date"),
                 fields);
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
    // FT may stand on a parent field, so it is looked up with inheritance.
    if (!signature.IsDict() || field.Inherited("FT").Name() != "Sig" || fields.IsFull()) return;
    std::u16string text;
    for (const char* key : {"Name", "Reason", "Location", "ContactInfo"}) {
      // Each of the four entries adds its line break even when missing, so a signature with only a
      // Reason of R gives a blank line, R and two more blank lines.
      text += signature[key].Text() + u'\n';
    }
    fields.Add(text);
  });
}

void WriteInfo(const Document& document, FieldWriter& fields) {
  const PdfObject info = document.File().Trailer()["Info"];
  // A missing entry still takes its pair of fields, so that a field's number tells its entry.
  for (size_t field = 0; field < kInfoKeys.size(); ++field) {
    const bool isDate = field == kInfoCreationDate || field == kInfoModDate;
    // Title takes fields 0 and 1, and CreationDate, at index 6, takes 12 and 13. A missing entry
    // is given an empty name, so it adds two empty fields.
    WriteValue(info[kInfoKeys[field]] ? FromUtf8(kInfoKeys[field]) : u"", info, kInfoKeys[field],
               isDate, fields);
  }
  for (int i = 0; i < info.CountKeys(); ++i) {
    const PdfObject key = info.KeyAt(i);
    if (std::ranges::find(kInfoKeys, key.Name()) == kInfoKeys.end()) {
      WriteValue(key.Text(), info, std::string(key.Name()).c_str(), false, fields);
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
  // The reference must stay in scope, since the collection and the file specification are read
  // from the carrier's open document.
  const DocumentRef carrier = OpenDocument(path->Carrier());
  const PdfObject collection = carrier->File().Root()["Collection"];
  if (!collection.IsDict()) return;
  WriteCollectionItem(collection["Schema"], carrier->Attachments().FileSpecAt(path->Place()),
                      fields);
}

}  // namespace plenavo
