#include "support/script/value.h"

#include <utility>

namespace quelvix::CES {
namespace {

ESContext ContextOf(ESVal value) { return CallEngine(nullptr, host::ContextOfValue, value); }

template <typename... Datum>
ESVal Make(const auto& call, ESContext context, Datum... datum) {
  return Checked(CallEngine(context, call, context, false, datum...));
}

template <typename... Arguments>
auto Apply(const auto& call, ESVal value, Arguments... arguments) {
  return CallEngine(ContextOf(value), call, value, arguments...);
}

}  // namespace

EngineBuffer::~EngineBuffer() {
  if (buffer_) CallEngine(context_, host::FreeScriptBuffer, context_, buffer_, false);
}

iESObjectGuard::iESObjectGuard(ESVal value)
    : iESObjectGuard(Apply(host::AcquireObjectOfValue, value, false)) {}

iESObjectGuard::~iESObjectGuard() {
  if (object_) CallEngine(nullptr, host::ReleaseScriptObject, object_);
}

Val::Val(ESContext context) : value_(Make(host::NewValue, context)) {}

Val::Val(ESContext context, int32_t number) : value_(Make(host::NewSignedValue, context, number)) {}

Val::Val(ESContext context, uint32_t number)
    : value_(Make(host::NewUnsignedValue, context, number)) {}

Val::Val(ESContext context, double number) : value_(Make(host::NewDoubleValue, context, number)) {}

Val::Val(ESContext context, bool truth) : value_(Make(host::NewBooleanValue, context, truth)) {}

Val::Val(ESContext context, const char* string)
    : value_(Make(host::NewStringValue, context, string)) {}

Val::Val(ESContext context, HXText text) : value_(Make(host::NewTextValue, context, text)) {}

Val::Val(ESContext context, ESVal value) : value_(Make(host::CopyValue, context, value)) {}

Val::Val(ESObject object)
    : value_(
          Make(host::NewObjectValue, CallEngine(nullptr, host::ContextOfObject, object), object)) {}

Val::Val(ESVal value, bool adopt)
    : value_(adopt ? Checked(value) : Make(host::CopyValue, ContextOf(value), value)) {}

Val::~Val() {
  if (value_) CallEngine(nullptr, host::ReleaseValue, std::exchange(value_, nullptr));
}

Val& Val::operator=(int32_t number) {
  Apply(host::SetValueSigned, value_, number);
  return *this;
}

Val& Val::operator=(uint32_t number) {
  Apply(host::SetValueUnsigned, value_, number);
  return *this;
}

Val& Val::operator=(double number) {
  Apply(host::SetValueDouble, value_, number);
  return *this;
}

Val& Val::operator=(bool truth) {
  Apply(host::SetValueBoolean, value_, truth);
  return *this;
}

Val& Val::operator=(const char* string) {
  Apply(host::SetValueString, value_, string ? string : "");
  return *this;
}

Val& Val::operator=(HXText text) {
  Apply(host::SetValueText, value_, text);
  return *this;
}

Val& Val::operator=(ESObject object) {
  Apply(host::SetValueObject, value_, object);
  return *this;
}

Val& Val::operator=(ESVal value) {
  Val(value).Swap(*this);
  return *this;
}

void Val::setNull() { Apply(host::SetValueNull, value_); }

void Val::setUndefined() { Apply(host::SetValueUndefined, value_); }

void Val::Swap(Val& other) noexcept { std::swap(value_, other.value_); }

ESContext Val::context() const { return Checked(ContextOf(value_)); }

ESValType Val::type() const { return value_ ? Apply(host::TypeOfValue, value_) : kESUndefined; }

Val::operator int32_t() const { return Apply(host::ValueAsSigned, value_); }

Val::operator uint32_t() const { return Apply(host::ValueAsUnsigned, value_); }

Val::operator double() const { return Apply(host::ValueAsDouble, value_); }

Val::operator HXBool() const { return Apply(host::ValueAsBoolean, value_); }

Val::operator std::string() const {
  const EngineBuffer buffer(context(), Apply(host::CopyValueString, value_, false));
  return buffer.get<char>() ? buffer.get<char>() : "";
}

Val::operator CHX::SmartText() const { return {Apply(host::NewTextOfValue, value_), true}; }

EngineBuffer Val::getUCBuffer() const {
  return {context(), Apply(host::CopyValueUnits, value_, false)};
}

bool Val::isArray() const {
  return *this == kESObject &&
         CallEngine(context(), host::IsScriptArray, iESObjectGuard(value_).get());
}

int32_t Val::len() const {
  if (!isArray()) return 0;
  return CallEngine(context(), host::ScriptArrayLength, iESObjectGuard(value_).get());
}

ValRef& ValRef::operator=(ESVal value) {
  if (value == value_) return *this;
  const ValRef source(value);
  switch (source.type()) {
    case kESBoolean: *this = static_cast<HXBool>(source); break;
    case kESNumber: *this = static_cast<double>(source); break;
    case kESObject: *this = iESObjectGuard(value).get(); break;
    case kESString: *this = static_cast<std::string>(source); break;
    case kESUndefined: setUndefined(); break;
    case kESNull: setNull(); break;
    case kESText: *this = static_cast<CHX::SmartText>(source).get(); break;
  }
  return *this;
}

}  // namespace quelvix::CES
