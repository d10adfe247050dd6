/*
 * Keeps the elements of a script array in a vector and answers for their numbers and for "length",
 * leaving other names to the base object's properties. Read and Write turn a name into an index
 * through IndexNamed, while native callers take the whole row through ElementsOf.
 */
#include "host/script/array.h"

#include <utility>

namespace plenavo {
namespace {

constexpr std::u16string_view kLength = u"length";
// Longer numbers are ordinary names, so that one write cannot ask for gigabytes.
constexpr size_t kMaxIndexDigits = 6;

std::optional<size_t> IndexNamed(std::u16string_view name) {
  if (name.empty() || name.size() > kMaxIndexDigits) return std::nullopt;
  size_t index = 0;
  for (const char16_t digit : name) {
    if (digit < u'0' || digit > u'9') return std::nullopt;
    index = index * 10 + (digit - u'0');
  }
  return index;
}

}  // namespace

std::optional<ScriptValue> ScriptArray::Read(std::u16string_view name) {
  if (name == kLength) return static_cast<double>(elements_.size());
  const std::optional<size_t> index = IndexNamed(name);
  // An index past the end is looked up as a plain name, which can reach the prototype.
  return index && *index < elements_.size() ? elements_[*index] : ESObjectRec::Read(name);
}

bool ScriptArray::Write(std::u16string_view name, ScriptValue value) {
  const std::optional<size_t> index = IndexNamed(name);
  if (!index) return name != kLength && ESObjectRec::Write(name, std::move(value));
  // Writing "7" to an array of three makes eight elements. Six digits keep the index at 999999 or
  // below.
  if (*index >= elements_.size()) elements_.resize(*index + 1);
  elements_[*index] = std::move(value);
  return true;
}

std::u16string ScriptArray::Describe() const {
  // An array may hold itself.
  if (std::exchange(isBeingDescribed_, true)) return {};
  std::u16string list;
  for (const ScriptValue& element : elements_) {
    if (&element != elements_.data()) list += u',';
    const ESValType type = TypeOf(element);
    if (type != kESUndefined && type != kESNull) list += *ToString(element).units;
  }
  isBeingDescribed_ = false;
  return list;
}

// The reference points into the array itself, so it lasts only until the array is changed or
// destroyed.
const std::vector<ScriptValue>& ScriptArray::ElementsOf(ESObject object) {
  static const std::vector<ScriptValue> kNone;
  const auto* array = dynamic_cast<ScriptArray*>(object);
  return array ? array->elements_ : kNone;
}

}  // namespace plenavo
