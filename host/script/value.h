// Script values, and their conversions as a script knows them.

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "host/api/script.h"

namespace plenavo {

using SharedUnits = std::shared_ptr<const std::u16string>;
using ObjectPtr = std::shared_ptr<ESObjectRec>;
using ContextPtr = std::shared_ptr<ESContextRec>;

struct Undefined {};
struct Null {};

// Copies share the units, so that passing a page's text around costs nothing.
struct ScriptString {
  explicit ScriptString(std::u16string_view characters, ESValType givenAs = kESString)
      : units(std::make_shared<const std::u16string>(characters)), type(givenAs) {}

  SharedUnits units;
  ESValType type;
};

using ScriptValue = std::variant<Undefined, Null, bool, double, ScriptString, ObjectPtr>;

ESValType TypeOf(const ScriptValue& value);
bool ToBoolean(const ScriptValue& value);
double ToNumber(const ScriptValue& value);
uint32_t ToUnsigned(const ScriptValue& value);  // Modulo 2 to the 32.
ScriptString ToString(const ScriptValue& value);

// Raises for a null handle of the engine.
void RequireHandle(const void* handle);

template <typename Record>
Record& Dereference(Record* handle) {
  RequireHandle(handle);
  return *handle;
}

}  // namespace plenavo

struct ESValRec {
  plenavo::ContextPtr context;
  plenavo::ScriptValue value;
};
