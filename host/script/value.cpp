/*
 * Converts script values between types and tells which type a value has. TypeOf drives the
 * switches in ToNumber and ToString. ToNumber turns strings and objects into text first and parses
 * that, while ToBoolean and ToUnsigned build on ToNumber. ToString needs none of the numeric
 * conversions, so the calls cannot go round in a circle.
 */
#include "host/script/value.h"

#include <charconv>
#include <cmath>

#include "host/core/encodings.h"
#include "host/core/errors.h"
#include "host/script/object.h"

namespace plenavo {
namespace {

std::u16string FormatNumber(double number) {
  constexpr double kLargestWithoutExponent = 1e21;
  if (std::isnan(number)) return u"NaN";
  if (std::isinf(number)) return number > 0 ? u"Infinity" : u"-Infinity";
  // Negative zero equals zero as well, and loses its sign here.
  if (number == 0) return u"0";
  // Whole numbers below the limit are written out in full: 1e20 gives 21 digits, where the general
  // format would give "1e+20".
  const bool whole = number == std::trunc(number) && std::abs(number) < kLargestWithoutExponent;
  char digits[32];
  char* end = std::to_chars(std::begin(digits), std::end(digits), number,
                            whole ? std::chars_format::fixed : std::chars_format::general)
                  .ptr;
  return {digits, end};
}

double ParseNumber(std::u16string_view units) {
  constexpr std::u16string_view kSpaces = u" \t\n\r";
  const size_t start = units.find_first_not_of(kSpaces);
  if (start == std::u16string_view::npos) return 0;
  const std::string text = ToUtf8(units.substr(start, units.find_last_not_of(kSpaces) + 1 - start));
  double number = NAN;
  const char* end = text.data() + text.size();
  // The number must reach to the end of the trimmed text: " 12 " gives 12, but "12px" stops at the
  // "p" and gives NaN.
  return std::from_chars(text.data(), end, number).ptr == end ? number : NAN;
}

}  // namespace

ESValType TypeOf(const ScriptValue& value) {
  // A string carries its own type, so text from the host is told apart from a plain string.
  // Switches over the type therefore handle strings in their default case.
  if (const auto* string = std::get_if<ScriptString>(&value)) return string->type;
  if (std::holds_alternative<ObjectPtr>(value)) return kESObject;
  if (std::holds_alternative<double>(value)) return kESNumber;
  if (std::holds_alternative<bool>(value)) return kESBoolean;
  return std::holds_alternative<Null>(value) ? kESNull : kESUndefined;
}

bool ToBoolean(const ScriptValue& value) {
  // Only the length counts, so "0" is true although its number is 0.
  if (const auto* string = std::get_if<ScriptString>(&value)) return !string->units->empty();
  if (TypeOf(value) == kESObject) return true;
  const double number = ToNumber(value);
  return number != 0 && !std::isnan(number);
}

double ToNumber(const ScriptValue& value) {
  switch (TypeOf(value)) {
    case kESUndefined: return NAN;
    case kESNull: return 0;
    case kESBoolean: return std::get<bool>(value);
    case kESNumber: return std::get<double>(value);
    default: return ParseNumber(*ToString(value).units);
  }
}

uint32_t ToUnsigned(const ScriptValue& value) {
  constexpr double kModulus = 0x100000000;
  const double number = ToNumber(value);
  if (!std::isfinite(number)) return 0;
  // The step through a signed 64-bit integer makes negative numbers wrap, since converting them
  // straight to an unsigned type is undefined. So -1 becomes 4294967295, and 4294967301 becomes 5.
  return static_cast<uint32_t>(static_cast<int64_t>(std::fmod(number, kModulus)));
}

ScriptString ToString(const ScriptValue& value) {
  switch (TypeOf(value)) {
    case kESUndefined: return ScriptString(u"undefined");
    case kESNull: return ScriptString(u"null");
    case kESBoolean: return ScriptString(std::get<bool>(value) ? u"true" : u"false");
    case kESNumber: return ScriptString(FormatNumber(std::get<double>(value)));
    case kESObject: return ScriptString(std::get<ObjectPtr>(value)->Describe());
    default: return std::get<ScriptString>(value);
  }
}

void RequireHandle(const void* handle) {
  if (!handle) Raise(kErrorBadParameter, "a script handle is missing");
}

}  // namespace plenavo
