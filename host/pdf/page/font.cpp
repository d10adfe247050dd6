#include "host/pdf/page/font.h"

#include <unicode/utf16.h>

#include <algorithm>
#include <span>

#include "host/core/errors.h"

namespace plenavo {
namespace {

constexpr float kUnitsPerEm = 1000;
constexpr float kTypicalGlyphWidth = 0.5F;
constexpr char16_t kUnknownCharacter = u'\uFFFD';
constexpr size_t kMostFontsKept = 128;

pdf_font_desc* Load(const PdfFile& file, const PdfObject& dict, bool isType3) {
  pdf_font_desc* font = nullptr;
  if (dict.IsDict()) {
    // The general loader would also run the drawing procedures of a Type 3 font.
    const auto load = isType3 ? pdf_load_type3_font : pdf_load_font;
    Try([&] { font = Mu(load, file.get(), nullptr, dict.get()); });
  }
  return font ? font : Mu(pdf_load_hail_mary_font, file.get());
}

// TeX's bitmap fonts do not say what their glyphs mean. Letters have their ASCII codes, and the
// ligatures have these, in the older and the newer encoding.
std::u16string GuessBitmapGlyph(int code) {
  constexpr std::array<std::u16string_view, 5> kLigatures = {u"ff", u"fi", u"fl", u"ffi", u"ffl"};
  for (const int first : {0x0B, 0x1B}) {
    if (code >= first && code < first + std::ssize(kLigatures)) {
      return std::u16string(kLigatures[code - first]);
    }
  }
  return {code >= ' ' && code <= '~' ? static_cast<char16_t>(code) : kUnknownCharacter};
}

}  // namespace

Font::Font(const PdfFile& file, PdfObject dict)
    : dict_(std::move(dict)),
      isType3_(dict_["Subtype"].Name() == "Type3"),
      description_(Load(file, dict_, isType3_)) {
  if (isType3_) em_ = EstimateEm();
}

const Glyph& Font::DecodeGlyph(std::string_view& codes) {
  auto* const bytes = reinterpret_cast<unsigned char*>(const_cast<char*>(codes.data()));
  unsigned int code = 0;
  const auto length = static_cast<size_t>(
      std::max(1, pdf_decode_cmap(description_->encoding, bytes, bytes + codes.size(), &code)));
  // MuPDF also takes one byte when it finds no code at all.
  const bool isSingleByte = length == 1 && code == bytes[0] && code != 0;

  const auto [entry, isNew] = glyphs_.try_emplace(uint64_t{length} << 32 | code);
  Glyph& glyph = entry->second;
  if (isNew) {
    glyph = MakeGlyph(pdf_lookup_cmap(description_->encoding, code));
    glyph.takesWordSpacing = isSingleByte && code == ' ';
  }
  if (isSingleByte) byByte_[code] = &glyph;
  codes.remove_prefix(std::min(length, codes.size()));
  return glyph;
}

Glyph Font::MakeGlyph(int cid) const {
  if (cid < 0) return {};
  const int width = IsVertical() ? -Mu(pdf_lookup_vmtx, description_.get(), cid).w
                                 : Mu(pdf_lookup_hmtx, description_.get(), cid).w;
  std::u16string text = TextOf(cid);
  // What has no known meaning and takes no room is some mark, and must not break its word.
  if (width == 0 && text[0] == kUnknownCharacter) return {};
  return Glyph(std::move(text), static_cast<float>(width) / kUnitsPerEm);
}

std::u16string Font::TextOf(int cid) const {
  const pdf_font_desc& font = *description_;
  std::array<int, PDF_MRANGE_CAP> characters{};
  int count = font.to_unicode ? pdf_lookup_cmap_full(font.to_unicode, cid, characters.data()) : 0;
  if (count == 0 && static_cast<size_t>(cid) < font.cid_to_ucs_len) {
    characters[count++] = font.cid_to_ucs[cid];
  }

  std::u16string text;
  for (const int character : std::span(characters).first(count)) {
    if (U_IS_SUPPLEMENTARY(character)) {
      text +=
          {static_cast<char16_t>(U16_LEAD(character)), static_cast<char16_t>(U16_TRAIL(character))};
    } else if (character > 0 && U_IS_BMP(character)) {
      text += static_cast<char16_t>(character);
    }
  }
  const bool isKnown = !text.empty() && text[0] != kUnknownCharacter;
  if (isType3_ && (!isKnown || text[0] < u' ')) return GuessBitmapGlyph(cid);
  return isKnown ? text : std::u16string{kUnknownCharacter};
}

// A Type 3 font may draw at any scale, and only its widths give that away.
float Font::EstimateEm() const {
  float sum = 0;
  float count = 0;
  for (const pdf_hmtx& metrics : std::span(description_->hmtx, description_->hmtx_len)) {
    if (metrics.w <= 0) continue;
    sum += static_cast<float>(metrics.w) / kUnitsPerEm;
    ++count;
  }
  return count > 0 ? sum / count / kTypicalGlyphWidth : 1;
}

Font& FontCache::FontOf(const PdfObject& dict) {
  return fonts_.try_emplace(dict.Identity(), file_, dict).first->second;
}

void FontCache::Trim() {
  if (fonts_.size() > kMostFontsKept) fonts_.clear();
}

}  // namespace plenavo
