// The texts that the plug-in shows, in the interface language. For the host's thread only.

#pragma once

#include <cstddef>

#include "host/api/types.h"
#include "support/resources/language.h"
#include "support/resources/string_ids.h"

namespace quelvix {

// These fill a text that exists. An unknown key empties it; an unknown ID leaves it alone.
void miGetZStringEx(StrIDS id, HXText text);
void miGetZStringExFromStrID(const char* key, HXText text);

// These copy at most `size` bytes, terminator included, in the interface encoding. They answer
// the buffer, or null when there is no such text.
char* miGetZString(StrIDS id, char* buffer, size_t size);
char* miGetZStringFromStrID(const char* key, char* buffer, size_t size);
char* mdGetString(StrIDS id, char* buffer, size_t size);

// Fills a text that exists with what the interface encoding can show of the string.
void miGetHXText(StrIDS id, HXText text);

// The same lookups in whatever resource context is current.
void miGetZStringExRaw(const char* key, HXText text);
char* miGetZStringRaw(const char* key, char* buffer, size_t size);

// Gives the host a text for a key that no table holds.
void miAddZString(const char* key, const char* value);

// The first lookup acquires the suite that lookups need.
void AcquireZStringSuites();
void ReleaseZStringSuites();

}  // namespace quelvix
