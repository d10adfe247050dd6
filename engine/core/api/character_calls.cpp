/*
 * Normalizes 16-bit characters for flat callers, either directly or through a table that the
 * caller owns and has filled beforehand.
 */
#include "engine/core/text/normalize.h"
#include "engine/zephrel.h"

namespace {

// Only 1 asks for small letters; any other value gives capitals.
zephrel::LetterCase FormOf(BooleanT small) {
  return small == 1 ? zephrel::LetterCase::kSmall : zephrel::LetterCase::kCapital;
}

}  // namespace

void ucNormalizeChar(uint16_t* character, BooleanT small) {
  *character = zephrel::NormalizeChar(*character, FormOf(small));
}

void ucInitializeNormalizationTable(uint16_t* table, uint32_t count, BooleanT small) {
  zephrel::InitializeNormalizationTable({table, count}, FormOf(small));
}

uint16_t ucTableNormalizeChar(const uint16_t* table, uint16_t* character, uint32_t count) {
  *character = zephrel::TableNormalizeChar({table, count}, *character);
  return *character;
}
