// Settings as short texts in the host's preference store, read and written by a format of one
// letter for each value:
//
//   b  HXBool, as Y or N     d  int16_t     l  int32_t     f  float (reading only)
//   x  HXFixed               s  a dual string, which takes the rest of the text
//
// A text has at most 255 bytes. A key, with its index appended, has at most 31; a longer one is
// refused. A value that does not suit its letter raises kErrorBadParameter.

#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <variant>

#include "host/api/types.h"
#include "support/memory/alloc.h"

namespace quelvix {

struct Ini : CmiAlloc {
  std::string section = "Quelvix";
};

inline constexpr uint16_t kNotIndexed = 0xFFFF;

using IniTarget = std::variant<HXBool*, int16_t*, int32_t*, float*, std::span<char>>;
using IniValue = std::variant<int32_t, const char*>;

std::unique_ptr<Ini> Ini_New();
void Ini_SetSection(Ini& ini, const char* section);
void Ini_Delete(std::unique_ptr<Ini> ini);

// False, with the targets untouched, when the key has no text.
bool Ini_Scanf(const Ini& ini, const char* key, uint16_t index, std::string_view format,
               std::initializer_list<IniTarget> targets);
bool Ini_Printf(const Ini& ini, const char* key, uint16_t index, std::string_view format,
                std::initializer_list<IniValue> values);

int32_t Ini_ReadInt(const char* section, const char* key, int32_t fallback);
// Answers the length of what the buffer then holds.
size_t Ini_ReadString(const char* section, const char* key, const char* fallback,
                      std::span<char> buffer);
bool Ini_SaveInt(const char* section, const char* key, int32_t value);
bool Ini_SaveString(const char* section, const char* key, const char* value);

// Lists of strings in the section "URL". Null entries and buffers are passed over.
void Ini_SaveURL(const char* key, std::span<const char* const> strings);
void Ini_RestoreURL(const char* key, std::span<char* const> buffers, size_t bufferSize);

}  // namespace quelvix
