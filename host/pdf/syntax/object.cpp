/*
 * Makes counted references to MuPDF objects and reads text and inherited entries through them.
 * Lookups that return a PdfObject come through Share, so a packed object can be parsed on its own
 * before the caller resolves the reference.
 */
#include "host/pdf/syntax/object.h"

#include "host/core/encodings.h"
#include "host/pdf/syntax/packed_objects.h"

namespace plenavo {
namespace {

// Ends the search when parents form a ring.
constexpr int kMostAncestors = 64;

}  // namespace

PdfObject PdfObject::Share(pdf_obj* object) {
  PdfObject shared(pdf_keep_obj(MuContext(), object));
  PackedObjects::Prepare(object);
  return shared;
}

PdfObject PdfObject::NewString(std::string_view bytes) {
  return Adopt(Mu(pdf_new_string, bytes.empty() ? "" : bytes.data(), bytes.size()));
}

std::string_view PdfObject::Bytes() const {
  size_t size = 0;
  const char* const bytes = Mu(pdf_to_string, get(), &size);
  return {bytes, size};
}

std::u16string PdfObject::Text() const {
  return IsString() ? FromPdfString(Bytes()) : FromUtf8(Name());
}

PdfObject PdfObject::Inherited(const char* key) const {
  PdfObject holder = *this;
  for (int level = 0; level < kMostAncestors && holder; ++level) {
    // A value that resolves to null counts as missing, so the parent is asked next; without a
    // parent the holder turns null and the loop ends.
    if (PdfObject value = holder[key]) return value;
    holder = holder["Parent"];
  }
  return {};
}

}  // namespace plenavo
