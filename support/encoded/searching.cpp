#include "support/encoded/searching.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "support/encoded/content.h"
#include "support/encoded/conversion.h"

namespace quelvix {
namespace {

constexpr size_t kNowhere = std::u16string::npos;

int32_t AsIndex(size_t position) {
  return position == kNowhere ? -1 : static_cast<int32_t>(position);
}

std::u16string CharactersLike(EStr& pattern, const EStr& string) {
  EStrSetEncoding(pattern, string.encoding);
  return CharactersOf(pattern);
}

OwnedEStr Piece(const EStr& string, size_t start, size_t end) {
  OwnedEStr piece = EStrNewImpl(nullptr, string.encoding);
  EStrSubstr(*piece, string, static_cast<int32_t>(start), static_cast<int32_t>(end - start));
  return piece;
}

}  // namespace

EStrList::~EStrList() {
  for (int16_t index = 0; strings_ && index < size(); ++index) EStrDelete(&(*this)[index]);
}

void EStrList::Add(OwnedEStr string) {
  ArrayAddItem(*strings_, string.get());
  std::ignore = string.release();
}

EStr& EStrList::operator[](int16_t index) const {
  return *static_cast<EStr*>(ArrayGetItem(*strings_, index));
}

int32_t EStrIndexOfStartAt(const EStr& string, char16_t character, int32_t start, bool forward) {
  const std::u16string characters = CharactersOf(string);
  if (forward) return AsIndex(characters.find(character, std::max(start, 0)));
  return start < 0 ? -1 : AsIndex(characters.rfind(character, start));
}

int32_t EStrIndexOf(const EStr& string, char16_t character, bool forward) {
  return EStrIndexOfStartAt(string, character, forward ? 0 : EStrGetCharLen(string), forward);
}

int32_t EStrFindStr(const EStr& string, EStr& pattern, int32_t start) {
  const std::u16string sought = CharactersLike(pattern, string);
  if (start < 0 || start >= EStrGetCharLen(string)) return -1;
  return AsIndex(CharactersOf(string).find(sought, start));
}

OwnedEStr EStrrStr(const EStr& string, const EStr& pattern) {
  if (IsUtf16(string.encoding) || string.encoding != pattern.encoding) return nullptr;
  const size_t start = AllBytes(string).rfind(AllBytes(pattern));
  return start == kNowhere ? nullptr : Piece(string, start, string.length);
}

void EStrSubstr(EStr& out, const EStr& string, int32_t start, int32_t count) {
  const int32_t length = EStrGetCharLen(string);
  start = std::clamp(start, 0, length);
  count = count == kToTheEnd ? length - start : std::clamp(count, 0, length - start);
  const size_t size = CharacterSize(string);
  StoreCharacters(out, CharacterBytes(string).substr(start * size, count * size), string.encoding);
}

int32_t EStrSnarf(const EStr& string, EStr* open, EStr* close, int32_t start, EStr& out) {
  const int32_t length = EStrGetCharLen(string);
  const int32_t opening = open ? EStrFindStr(string, *open, start) : std::min(start, length);
  if (open && opening < 0) return -1;
  // Without a closing delimiter the text runs to the end: its last character is no delimiter.
  const int32_t closing = close ? EStrFindStr(string, *close, opening + 1) : -1;
  EStrSubstr(out, string, opening + 1, closing < 0 ? kToTheEnd : closing - opening - 1);
  return closing < 0 ? length : closing + 1;
}

EStrList EStrSplitNum(const EStr& string, EStr& delimiters, int32_t count) {
  const std::u16string gaps = CharactersLike(delimiters, string);
  const std::u16string characters = CharactersOf(string);
  EStrList pieces;
  for (size_t start = 0; start < characters.size();) {
    const bool isLast = pieces.size() + 1 == count;
    const size_t gap = isLast ? kNowhere : characters.find_first_of(gaps, start);
    const size_t end = std::min(gap, characters.size());
    pieces.Add(Piece(string, start, end));
    start = end + gaps.size();
  }
  while (pieces.size() < count) pieces.Add(EStrNewImpl(nullptr, string.encoding));
  return pieces;
}

EStrList EStrSplit(const EStr& string, EStr& delimiters) {
  return EStrSplitNum(string, delimiters, 0);
}

EStrList EStrSplitKeep(const EStr& string, EStr& delimiters) {
  const std::u16string ends = CharactersLike(delimiters, string);
  const std::u16string characters = CharactersOf(string);
  EStrList pieces;
  for (size_t start = 0; start < characters.size();) {
    const size_t end = std::min(characters.find_first_of(ends, start), characters.size() - 1) + 1;
    pieces.Add(Piece(string, start, end));
    start = end;
  }
  return pieces;
}

}  // namespace quelvix
