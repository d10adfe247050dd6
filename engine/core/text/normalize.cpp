/*
 * Folds letters by lookup in a table that is built at compile time from the families below and
 * holds a small and a capital form for each character. Callers ask for one character or have a
 * table of their own filled; both ways go through NormalizeChar.
 */
#include "engine/core/text/normalize.h"

#include <array>
#include <string_view>

namespace zephrel {
namespace {

// Each family is its small form, its capital form, and the other letters that fold to them.
// clang-format off
constexpr std::u16string_view kFamilies[] = {
    // Latin.
    u"aAÀÁÂÃÄÅàáâãäåĀāĂăĄą", u"bBƀƋ", u"cCÇçĆćĈĉĊċČč", u"dDÐðĎďĐđ", u"eEÈÉÊËèéêëĒēĔĕĖėĘęĚě",
    u"fFƑƒ", u"gGĜĝĞğĠġĢģ", u"hHĤĥĦħ", u"iIÌÍÎÏìíîïĨĩĪīĬĭĮįİ", u"jJ", u"kKĶķĸ", u"lLĹĺĻļĽľĿŀŁł",
    u"mM", u"nNÑñŃńŅņŇňŉŊŋ", u"oOÒÓÔÕÖòóôõö", u"pP", u"qQ", u"rRŔŕŖŗŘř", u"sSŚśŜŝŞşŠš",
    u"tTŢţŤťŦŧ", u"uUÙÚÛÜùúûüŨũŪūŬŭŮůŰűŲų", u"vV", u"wWŴŵ", u"xX", u"yYÝýÿŸ", u"zZŹźŻżŽž",
    u"æÆǢǣ", u"œŒ",
    // Greek.
    u"αΑΆά", u"βΒϐ", u"γΓ", u"δΔ", u"εΕΈέ", u"ζΖ", u"ηΗΉή", u"θΘϑ", u"ιΙΊΐΪίϊ", u"κΚϰ", u"λΛ",
    u"μΜ", u"νΝ", u"ξΞ", u"οΟΌό", u"πΠ", u"ρΡϱ", u"σΣϲ", u"τΤ", u"υΥΎΫΰϋύϒϓϔ", u"φΦϕ", u"χΧ",
    u"ψΨ", u"ωΩΏώϖ",
    // Archaic Greek and Coptic.
    u"ϛϚ", u"ϝϜ", u"ϟϞ", u"ϡϠ", u"ϣϢ", u"ϥϤ", u"ϧϦ", u"ϩϨ", u"ϫϪ", u"ϭϬ", u"ϯϮ",
};
// clang-format on

constexpr size_t kFoldedRange = 0x3F3;

struct Forms {
  uint16_t small;
  uint16_t capital;
};

// Each character starts as its own fold, then each family writes its first two letters over the
// places of all its members: "é" gets "e" and "E", while "ß", in no family, keeps itself. A letter
// at or past kFoldedRange would not compile.
constexpr auto kForms = [] {
  std::array<Forms, kFoldedRange> forms{};
  for (uint16_t c = 0; c < kFoldedRange; ++c) forms[c] = {c, c};
  for (const std::u16string_view family : kFamilies) {
    for (const char16_t letter : family) forms[letter] = {family[0], family[1]};
  }
  return forms;
}();

}  // namespace

uint16_t NormalizeChar(uint16_t character, LetterCase form) {
  // Also guards the index, as the table ends here.
  if (character >= kFoldedRange) return character;
  return form == LetterCase::kSmall ? kForms[character].small : kForms[character].capital;
}

void InitializeNormalizationTable(std::span<uint16_t> table, LetterCase form) {
  for (size_t i = 0; i < table.size(); ++i)
    table[i] = NormalizeChar(static_cast<uint16_t>(i), form);
}

}  // namespace zephrel
