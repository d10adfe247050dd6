/*
 * Searches, replaces in and cuts up strings with one forward search, Find, which the counting,
 * replacing and delimiter code share. Counting and replacing drop the text up to the end of a
 * match and search what remains. Replacement builds its whole result in memory before it writes to
 * the target. The list reader does not search but walks byte by byte, moving a position that the
 * caller keeps between calls.
 */
#include "support/strings/scanning.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "support/strings/byte_strings.h"
#include "support/strings/dual_strings.h"
#include "support/strings/utf16.h"

namespace quelvix {
namespace {

constexpr size_t kNotFound = std::string_view::npos;

// How a string is gone through: how far each step goes, and what decides a match.
struct Scan {
  size_t step;
  int (*compare)(const char* a, const char* b, size_t count);
};
// Going by bytes ignores case, while going by units compares exactly and keeps a match from
// starting in the middle of a unit.
constexpr Scan kByBytes{1, miStrncmp};
constexpr Scan kByUnits{sizeof(char16_t), miUCSStrncmp};

// `text` is a whole string or its end, so a terminator follows it.
size_t Find(std::string_view text, std::string_view part, const Scan& scan = kByBytes) {
  // An empty part would match without using up any text, and the loops that call this would never
  // end.
  if (part.empty()) return kNotFound;
  for (size_t at = 0; at + part.size() <= text.size(); at += scan.step) {
    if (scan.compare(&text[at], part.data(), part.size()) == 0) return at;
  }
  return kNotFound;
}

std::string Replaced(std::string_view text, std::string_view part, std::string_view replacement,
                     const Scan& scan) {
  std::string result;
  for (size_t at = Find(text, part, scan); at != kNotFound; at = Find(text, part, scan)) {
    result.append(text.substr(0, at)).append(replacement);
    text.remove_prefix(at + part.size());
  }
  return result.append(text);
}

char Unescaped(char byte) {
  if (byte == 'n') return '\n';
  return byte == 'r' ? '\r' : byte;
}

}  // namespace

size_t miCountStr(const char* string, const char* part) {
  std::string_view text = DualView(string);
  const std::string_view sought = DualView(part);
  size_t count = 0;
  for (size_t at = Find(text, sought); at != kNotFound; at = Find(text, sought)) {
    text.remove_prefix(at + sought.size());
    ++count;
  }
  return count;
}

char* miReplaceStr(char* target, const char* source, const char* part, const char* replacement) {
  std::string result = Replaced(DualView(source), DualView(part), DualView(replacement), kByBytes);
  result.append(IsWide(source) ? sizeof(char16_t) : 1, '\0');
  // The result is complete by now, so the target may be the source itself.
  std::ranges::copy(result, target);
  return target;
}

char* miReplaceStrEx(char* target, const char* source, const char* part, size_t partLength,
                     const char* replacement, size_t replacementLength) {
  std::string result = Replaced(DualView(source), {part, part ? partLength : 0},
                                {replacement, replacement ? replacementLength : 0},
                                IsWide(source) ? kByUnits : kByBytes);
  result.append(sizeof(char16_t), '\0');
  std::ranges::copy(result, target);
  return target;
}

const char* miSnarf(const char* string, const char* open, const char* close, char* out,
                    size_t size) {
  miStrncpy(out, "", size);
  if (!string) return nullptr;
  std::string_view rest = string;
  if (!miStrEmpty(open)) {
    const size_t start = Find(rest, open);
    if (start == kNotFound) return nullptr;
    rest.remove_prefix(start + miStrlen(open));
  }
  const size_t end = Find(rest, DualView(close));
  // A size of 0 is set apart because size - 1 would wrap round. If `close` is not found, `end` is
  // the largest size_t and the copy stops at the end of the text or of the room.
  const size_t copied = size == 0 ? 0 : rest.copy(out, std::min(end, size - 1));
  if (miStrEmpty(close)) return rest.data() + copied;
  // A copy cut short by the size does not matter here: the answer still lies past `close`.
  return rest.data() + (end == kNotFound ? rest.size() : end + miStrlen(close));
}

HostBlock<char> miSnarfEntry(const char* list, size_t& position, bool keepEscapes) {
  while (miIsspace(list[position])) ++position;
  std::string entry;
  bool quoted = false;
  while (const char byte = list[position]) {
    ++position;
    if (byte == ',' && !quoted) break;
    if (byte == '"') {
      quoted = !quoted;
    } else if (byte != '\\') {
      entry += byte;
    } else {
      const char escaped = list[position];
      // With `keepEscapes`, an escaped n stays as two characters; without it, it becomes a line
      // feed. A backslash that ends the list is kept only with `keepEscapes`.
      if (keepEscapes && escaped != ',') entry += byte;
      if (escaped == '\0') break;
      entry += keepEscapes ? escaped : Unescaped(escaped);
      ++position;
    }
  }
  while (!entry.empty() && miIsspace(entry.back())) entry.pop_back();
  return CopyToHostBlock(entry);
}

}  // namespace quelvix
