// What the host knows about characters. Units are given and answered big-endian, as they lie in
// the words of an index key, and strings end with a 0 unit.

#pragma once

#include "host/api/tables.h"
#include "host/api/types.h"

// The bits of CharacterClass.
inline constexpr uint16_t kCharLetter = 0x2;
inline constexpr uint16_t kCharDigit = 0x8;
inline constexpr uint16_t kCharPunctuation = 0x10;  // Symbols too.
// With kCharPunctuation: quotation marks and commas, which only ever stand around words.
inline constexpr uint16_t kCharBoundary = 0x20;
// With kCharPunctuation: the full stop, the colon and the other marks that may end a sentence.
inline constexpr uint16_t kCharSentenceMark = 0x40;
// With kCharPunctuation: an opening or a closing bracket, such as ( or ].
inline constexpr uint16_t kCharOpeningBracket = 0x80;
inline constexpr uint16_t kCharClosingBracket = 0x200;
inline constexpr uint16_t kCharSpace = 0x100;  // Control and format characters too.

namespace host {

HOST_CALL(kPlenScriptInterface, 10, CharacterClass, uint16_t(char16_t unit));
HOST_CALL(kPlenScriptInterface, 11, IsCombiningMark, HXBool(char16_t unit));
// False when the unit has no lower-case form.
HOST_CALL(kPlenScriptInterface, 12, LowerCaseOf, HXBool(char16_t unit, char16_t* lower));
// Maps typographic variants, such as curly quotes, to what people type. False for any other unit.
HOST_CALL(kPlenScriptInterface, 13, PlainFormOf, HXBool(char16_t unit, char16_t* plain));
// The compatibility decomposition, which lasts as long as the process. Null when there is none.
HOST_CALL(kCoreTool, 60, DecompositionOf, const char16_t*(char16_t unit));

// Whether each such character is a word, as in Chinese. This unit is in the host's byte order.
HOST_CALL(kCoreTool, 426, IsWordByItself, HXBool(char16_t unit));

}  // namespace host
