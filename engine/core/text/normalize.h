#pragma once

#include <cstdint>
#include <span>

namespace zephrel {

enum class LetterCase { kCapital, kSmall };

// Folds a Latin or Greek letter to its undecorated form. Other characters stay as they are.
uint16_t NormalizeChar(uint16_t character, LetterCase form);

// Fills each place of the table with the folded form of its index.
void InitializeNormalizationTable(std::span<uint16_t> table, LetterCase form);

// Folds through such a table. A character beyond its end stays as it is.
inline uint16_t TableNormalizeChar(std::span<const uint16_t> table, uint16_t character) {
  return character < table.size() ? table[character] : character;
}

// The engine tells no scripts apart: to it, every character is Latin.
constexpr bool UIsLatinChar() { return true; }

}  // namespace zephrel
