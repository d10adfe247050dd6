#pragma once

#include <array>
#include <string_view>
#include <unordered_map>

#include "host/pdf/page/glyph.h"
#include "host/pdf/syntax/pdf_file.h"

namespace plenavo {

// What it takes to read text shown in a font. Glyphs are looked up once and last as long as it
// does.
class Font {
 public:
  // A font that cannot be loaded is read as a plain Latin one.
  Font(const PdfFile& file, PdfObject dict);

  bool IsVertical() const { return description_->wmode != 0; }
  // The size of its letters at font size 1.
  float Em() const { return em_; }

  // Takes the first character code off a string that is not empty.
  const Glyph& TakeGlyph(std::string_view& codes) {
    const Glyph* const glyph = byByte_[static_cast<unsigned char>(codes.front())];
    if (!glyph) return DecodeGlyph(codes);
    codes.remove_prefix(1);
    return *glyph;
  }

 private:
  const Glyph& DecodeGlyph(std::string_view& codes);
  Glyph MakeGlyph(int cid) const;
  std::u16string TextOf(int cid) const;
  float EstimateEm() const;

  PdfObject dict_;
  bool isType3_;
  MuOwned<pdf_font_desc, pdf_drop_font> description_;
  float em_ = 1;
  std::unordered_map<uint64_t, Glyph> glyphs_;  // By code and its length.
  std::array<const Glyph*, 256> byByte_{};
};

// The fonts of one file.
class FontCache {
 public:
  explicit FontCache(const PdfFile& file) : file_(file) {}

  Font& FontOf(const PdfObject& dict);
  // Forgets the fonts when they have become many, so none may be in use.
  void Trim();

 private:
  const PdfFile& file_;
  std::unordered_map<const pdf_obj*, Font> fonts_;
};

}  // namespace plenavo
