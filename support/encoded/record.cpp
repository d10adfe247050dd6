#include "support/encoded/record.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "support/errors.h"
#include "support/memory/alloc.h"
#include "support/strings/dual_strings.h"

namespace quelvix {
namespace {

constexpr int64_t kSizeStep = 32;
constexpr int64_t kNeverShrunk = 128;
// One more than a unit, so that an odd number of bytes still ends with a whole 0 unit.
constexpr size_t kTerminatorSize = 3;

int64_t NextStep(int64_t size) { return (size / kSizeStep + 1) * kSizeStep; }

int64_t CapacityFor(int64_t need, int64_t capacity) {
  if (capacity == 0 || (capacity > kNeverShrunk && capacity >= 2 * need)) return need;
  while (capacity < need) capacity *= 2;
  return capacity;
}

}  // namespace

void EStrDelete(EStr* string) {
  if (string) HXIfNotNullFree(string->bytes);
  HXIfNotNullFree(string);
}

void EStrDeleteSecure(EStr* string) {
  if (string && string->bytes) explicit_bzero(string->bytes, string->capacity);
  EStrDelete(string);
}

void EStrDestroy(OwnedEStr& string) { EStrDeleteSecure(string.release()); }

void EStrCheckImpl(EStr& string, int64_t size) {
  if (size < 0) Raise(kErrorBadParameter);
  const int64_t capacity = CapacityFor(NextStep(NextStep(size)), string.capacity);
  if (!std::in_range<int32_t>(capacity)) Raise(kErrorSizeOverflow);
  if (capacity == string.capacity) return;
  string.bytes = static_cast<char*>(HXSureRealloc(string.bytes, capacity));
  string.capacity = static_cast<int32_t>(capacity);
  if (string.length + kTerminatorSize > static_cast<size_t>(capacity)) EndAt(string, size);
}

std::string_view CharacterBytes(const EStr& string) {
  const std::string_view bytes = AllBytes(string);
  return IsUtf16(string.encoding) ? bytes.substr(std::min(kWideMark.size(), bytes.size())) : bytes;
}

void StoreCharacters(EStr& string, std::string_view bytes, ESEncoding encoding) {
  const std::string content = std::string(IsUtf16(encoding) ? kWideMark : "").append(bytes);
  EStrCheckImpl(string, std::ssize(content));
  std::ranges::copy(content, string.bytes);
  string.encoding = encoding;
  EndAt(string, content.size());
}

void SpliceCharacters(EStr& string, int32_t index, int32_t count, std::string bytes) {
  const std::string_view characters = CharacterBytes(string);
  const auto offsetOf = [&](int64_t character) {
    return std::clamp<int64_t>(character * CharacterSize(string), 0, std::ssize(characters));
  };
  const int64_t start = string.length - std::ssize(characters) + offsetOf(index);
  bytes += characters.substr(offsetOf(int64_t{index} + count));
  EStrCheckImpl(string, start + std::ssize(bytes));
  std::ranges::copy(bytes, string.bytes + start);
  EndAt(string, start + bytes.size());
}

void EndAt(EStr& string, size_t length) {
  std::fill_n(string.bytes + length, kTerminatorSize, '\0');
  string.length = static_cast<int32_t>(length);
  string.hash = 0;
}

}  // namespace quelvix
