/*
 * Implements script objects: named properties in a vector, optional plug-in procedures that stand
 * in for stored values, and a prototype to fall back on. Lifetime is shared ownership plus a count
 * of plug-in references; while that count is above zero, the object owns itself through self_.
 */
#include "host/script/object.h"

#include <algorithm>

#include "host/core/encodings.h"
#include "host/core/errors.h"
#include "host/script/context.h"

using plenavo::ScriptValue;

// The last shared owner is gone by now, so destruct must not retain the object: shared_from_this
// would throw.
ESObjectRec::~ESObjectRec() {
  if (destruct) plenavo::Try([this] { destruct(this); });
}

ESObject ESObjectRec::Retain() {
  if (references_++ == 0) self_ = shared_from_this();
  return this;
}

void ESObjectRec::Release() {
  if (references_ == 0) plenavo::Raise(kErrorBadParameter, "a script object was released twice");
  // The swap empties self_ before the temporary lets go. The object may be destroyed as this
  // statement ends, so nothing may touch a member after it.
  if (--references_ == 0) plenavo::ObjectPtr().swap(self_);
}

// The generic procedure serves only names without a property here, and then the prototype is not
// asked. A prototype reads as itself, so its procedures receive the prototype and not the object
// first asked.
std::optional<ScriptValue> ESObjectRec::Read(std::u16string_view name) {
  const Property* property = Find(name);
  if (const ESPropertyProc procedure = property ? property->read : genericRead) {
    ESValRec result{context};
    if (!procedure(this, plenavo::ToUtf8(name).c_str(), &result)) return std::nullopt;
    return result.value;
  }
  if (property) return property->value;
  return prototype ? prototype->Read(name) : plenavo::Undefined();
}

bool ESObjectRec::Write(std::u16string_view name, ScriptValue value) {
  const Property* property = Find(name);
  if (property && property->readOnly) return false;
  if (const ESPropertyProc procedure = property ? property->write : genericWrite) {
    ESValRec given{context, std::move(value)};
    return procedure(this, plenavo::ToUtf8(name).c_str(), &given);
  }
  FindOrAdd(name).value = std::move(value);
  return true;
}

// The holder supplies the method, but the procedure gets the object first called. A property
// without a method does not end the search.
std::optional<ScriptValue> ESObjectRec::Call(const char* method, ESObject arguments) {
  const std::u16string name = plenavo::FromUtf8(method);
  for (ESObject holder = this; holder; holder = holder->prototype.get()) {
    const Property* property = holder->Find(name);
    if (!property || !property->method) continue;
    ESValRec result{context};
    if (!property->method(this, method, arguments, &result)) return std::nullopt;
    return result.value;
  }
  context->Throw("TypeError", std::string(method) + " is not a function");
  return std::nullopt;
}

std::u16string ESObjectRec::Describe() const {
  return plenavo::FromUtf8("[object " + className + "]");
}

bool ESObjectRec::Delete(std::u16string_view name) {
  const auto found = std::ranges::find(properties_, name, &Property::name);
  if (found == properties_.end()) return true;
  if (found->permanent) return false;
  properties_.erase(found);
  return true;
}

ESObjectRec::Property* ESObjectRec::Find(std::u16string_view name) {
  const auto found = std::ranges::find(properties_, name, &Property::name);
  return found == properties_.end() ? nullptr : &*found;
}

// The reference lasts until properties are next added or deleted, as either can move the vector's
// elements.
ESObjectRec::Property& ESObjectRec::FindOrAdd(std::u16string_view name) {
  Property* property = Find(name);
  return property ? *property : properties_.emplace_back(Property{std::u16string(name)});
}

std::vector<std::u16string> ESObjectRec::EnumerableNames() const {
  std::vector<std::u16string> names;
  for (const Property& property : properties_) {
    if (property.enumerable) names.push_back(property.name);
  }
  return names;
}
