#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "host/pdf/syntax/bridge.h"

namespace plenavo {

// A counted reference to a PDF object, to be read only while its file is open. Indirect references
// are followed. Reading is forgiving: what is missing or of another type is null, 0 or empty.
class PdfObject {
 public:
  PdfObject() = default;
  PdfObject(const PdfObject& other) : object_(pdf_keep_obj(MuContext(), other.get())) {}
  PdfObject(PdfObject&&) = default;
  PdfObject& operator=(PdfObject other) {
    std::swap(object_, other.object_);
    return *this;
  }

  // For what MuPDF has made for its caller, and for what it only lends.
  static PdfObject Adopt(pdf_obj* object) { return PdfObject(object); }
  static PdfObject Share(pdf_obj* object);
  static PdfObject NewString(std::string_view bytes);

  pdf_obj* get() const { return object_.get(); }
  // The same for all references to one object.
  const pdf_obj* Identity() const { return Mu(pdf_resolve_indirect_chain, get()); }
  // 0 for a direct object.
  int Number() const { return pdf_to_num(MuContext(), get()); }

  explicit operator bool() const { return Identity() != nullptr; }
  bool IsNumber() const { return Mu(pdf_is_number, get()); }
  bool IsString() const { return Mu(pdf_is_string, get()); }
  bool IsArray() const { return Mu(pdf_is_array, get()); }
  bool IsDict() const { return Mu(pdf_is_dict, get()); }  // Streams too.
  bool IsStream() const { return Mu(pdf_is_stream, get()); }

  int64_t Integer() const { return Mu(pdf_to_int64, get()); }
  float Real() const { return Mu(pdf_to_real, get()); }
  std::string_view Name() const { return Mu(pdf_to_name, get()); }
  std::string_view Bytes() const;
  // A text string or a name.
  std::u16string Text() const;

  // The number of an array's elements.
  int Size() const { return Mu(pdf_array_len, get()); }
  PdfObject At(int index) const { return Share(Mu(pdf_array_get, get(), index)); }

  PdfObject operator[](const char* key) const { return Share(Mu(pdf_dict_gets, get(), key)); }
  // Looks in the dictionary's "Parent" too, and so on upward.
  PdfObject Inherited(const char* key) const;
  int CountKeys() const { return Mu(pdf_dict_len, get()); }
  PdfObject KeyAt(int index) const { return Share(Mu(pdf_dict_get_key, get(), index)); }
  PdfObject ValueAt(int index) const { return Share(Mu(pdf_dict_get_val, get(), index)); }

  void Put(const char* key, const PdfObject& value) const {
    Mu(pdf_dict_puts, get(), key, value.get());
  }
  void Remove(const char* key) const { Mu(pdf_dict_dels, get(), key); }

 private:
  explicit PdfObject(pdf_obj* object) : object_(object) {}

  MuOwned<pdf_obj, pdf_drop_obj> object_;
};

}  // namespace plenavo
