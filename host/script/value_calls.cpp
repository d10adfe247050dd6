/*
 * Fills the host's call table with the functions by which plug-ins make, set, read and release
 * script values. Data comes in through the ValueOf overloads, one for each C type, which NewValue
 * and SetValue share. The reading calls take the value out of its handle with the same ValueOf and
 * pass it to the script conversions. A missing value handle raises in all of these calls except
 * the one that releases it.
 */
#include <cstdlib>

#include "host/core/encodings.h"
#include "host/core/memory.h"
#include "host/core/tables.h"
#include "host/core/text.h"
#include "host/script/calls.h"
#include "host/script/context.h"
#include "host/script/object.h"

namespace plenavo {
namespace {

// A double holds every 32-bit integer exactly, so nothing is lost here or in the unsigned
// overload.
ScriptValue ValueOf(int32_t number) { return static_cast<double>(number); }
ScriptValue ValueOf(uint32_t number) { return static_cast<double>(number); }
ScriptValue ValueOf(double number) { return number; }
ScriptValue ValueOf(HXBool truth) { return truth != 0; }
ScriptValue ValueOf(const char* string) { return ScriptString(FromUtf8(string ? string : "")); }
// The type given here is what TypeOf later reports, and it is the only thing that sets such a
// value apart from a string.
ScriptValue ValueOf(HXText text) { return ScriptString(UnitsOf(text), kESText); }
ScriptValue ValueOf(ESVal value) { return Dereference(value).value; }
// A missing object is a proper script null and does not raise, unlike a missing value handle.
// Otherwise the value becomes a co-owner of the object.
ScriptValue ValueOf(ESObject object) {
  return object ? ScriptValue(object->shared_from_this()) : Null();
}

template <typename Datum>
ESVal NewValue(ESContext context, HXBool /*temporary*/, Datum datum) {
  // The value holds a shared pointer to its context, and so keeps the context alive until it is
  // released.
  return new ESValRec{Dereference(context).shared_from_this(), ValueOf(datum)};
}

template <typename Datum>
void SetValue(ESVal value, Datum datum) {
  // Only the value is replaced. The context stays the one that the handle was made with.
  Dereference(value).value = ValueOf(datum);
}

void ProvideMakingCalls() {
  Provide(host::NewValue, [](ESContext context, HXBool) {
    // With no initializer, the value takes the first alternative of the variant, undefined.
    return new ESValRec{Dereference(context).shared_from_this()};
  });
  // The bare template name lets the type of each call settle Datum, which in turn picks the
  // ValueOf overload.
  Provide(host::NewSignedValue, NewValue);
  Provide(host::NewUnsignedValue, NewValue);
  Provide(host::NewBooleanValue, NewValue);
  Provide(host::NewDoubleValue, NewValue);
  Provide(host::NewStringValue, NewValue);
  Provide(host::NewObjectValue, NewValue);
  Provide(host::NewTextValue, NewValue);
  Provide(host::CopyValue, NewValue);
  Provide(host::ReleaseValue, [](ESVal value) { delete value; });
}

void ProvideSettingCalls() {
  Provide(host::SetValueSigned, SetValue);
  Provide(host::SetValueUnsigned, SetValue);
  Provide(host::SetValueBoolean, SetValue);
  Provide(host::SetValueDouble, SetValue);
  Provide(host::SetValueString, SetValue);
  Provide(host::SetValueObject, SetValue);
  Provide(host::SetValueText, SetValue);
  Provide(host::SetValueUndefined, [](ESVal value) { Dereference(value).value = Undefined(); });
  Provide(host::SetValueNull, [](ESVal value) { Dereference(value).value = Null(); });
}

void ProvideReadingCalls() {
  Provide(host::TypeOfValue, [](ESVal value) { return TypeOf(ValueOf(value)); });
  // Wrapping to unsigned first lets large numbers come out negative: 4294967295 gives -1.
  Provide(host::ValueAsSigned,
          [](ESVal value) { return static_cast<int32_t>(ToUnsigned(ValueOf(value))); });
  Provide(host::ValueAsUnsigned, [](ESVal value) { return ToUnsigned(ValueOf(value)); });
  Provide(host::ValueAsBoolean, [](ESVal value) -> HXBool { return ToBoolean(ValueOf(value)); });
  Provide(host::ValueAsDouble, [](ESVal value) { return ToNumber(ValueOf(value)); });
  Provide(host::NewTextOfValue,
          [](ESVal value) { return new HXTextRec{*ToString(ValueOf(value)).units}; });
  Provide(host::AcquireObjectOfValue, [](ESVal value, HXBool) {
    const auto* object = std::get_if<ObjectPtr>(&Dereference(value).value);
    // Nothing is converted here: a value that is not an object gives null.
    return object ? (*object)->Retain() : nullptr;
  });
  Provide(host::CopyValueString,
          [](ESVal value, HXBool) { return CopyToBlock(ToUtf8(*ToString(ValueOf(value)).units)); });
  Provide(host::CopyValueUnits, [](ESVal value, HXBool) {
    // This copy of the pointer keeps the units alive until they are copied below. For a number or
    // an object, the converted string is a temporary that would otherwise be gone by then.
    const SharedUnits units = ToString(ValueOf(value)).units;
    return reinterpret_cast<char16_t*>(CopyToBlock(
        {reinterpret_cast<const char*>(units->data()), units->size() * sizeof(char16_t)}));
  });
  // Buffers handed out by the two copying calls above come back here, so they have to be blocks
  // that std::free accepts.
  Provide(host::FreeScriptBuffer, [](ESContext, void* buffer, HXBool) { std::free(buffer); });
}

}  // namespace

void ProvideScriptValueCalls() {
  ProvideMakingCalls();
  ProvideSettingCalls();
  ProvideReadingCalls();
}

}  // namespace plenavo
