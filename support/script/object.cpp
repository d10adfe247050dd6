#include "support/script/object.h"

#include <utility>

namespace quelvix::CES {
namespace {

template <typename Procedure>
Procedure* BoundIfAny(Procedure* procedure) {
  return procedure ? host::Bound(procedure) : nullptr;
}

}  // namespace

Object::Object(ESObject object) : context_(object), object_(Checked(object, context_)) {
  if (object_) apply(host::RetainScriptObject);
}

Object::Object(ESVal value)
    : context_(value),
      object_(Checked(CallEngine(context_, host::AcquireObjectOfValue, value, false), context_)) {}

Object::Object(const char* className, const Context& context, ESObject prototype, ESObject parent)
    : context_(context) {
  const auto construct = [&] {
    return prototype ? host::NewDerivedObject(context, false, className, prototype, parent)
                     : host::NewScriptObject(context, false, className, nullptr);
  };
  object_ = Checked(CallEngine(context, construct), context);
}

Object& Object::operator=(ESObject object) {
  Object copy(object);
  context_ = copy.context_;
  std::swap(object_, copy.object_);
  return *this;
}

Object::~Object() {
  if (object_) apply(host::ReleaseScriptObject);
}

std::string Object::name() const {
  const char* className = apply(host::ClassOfObject);
  return className ? className : "";
}

bool Object::isArray() const { return apply(host::IsScriptArray); }

int32_t Object::arraySize() const { return apply(host::ScriptArrayLength); }

void* Object::getPrivateData(const char* name) const { return apply(host::PrivateData, name); }

void Object::setPrivateData(const char* name, void* data) {
  apply(host::SetPrivateData, name, data);
}

bool Object::DeleteProperty(const Val& name) { return apply(host::DeleteProperty, name.get()); }

void Object::setEnumerable(const Val& name, bool enumerable) {
  apply(host::SetPropertyEnumerable, name.get(), enumerable);
}

void Object::setPermanent(const Val& name, bool permanent) {
  apply(host::SetPropertyPermanent, name.get(), permanent);
}

void Object::setReadOnly(const Val& name, bool readOnly) {
  apply(host::SetPropertyReadOnly, name.get(), readOnly);
}

bool Object::isReadOnly(const Val& name) const {
  return apply(host::IsPropertyReadOnly, name.get());
}

ESPropertyProc Object::getGenericGetProc() const { return apply(host::GenericReadProc); }

ESPropertyProc Object::getGenericSetProc() const { return apply(host::GenericWriteProc); }

void Object::setGenericGetProc(ESPropertyProc procedure) {
  apply(host::SetGenericReadProc, BoundIfAny(procedure));
}

void Object::setGenericSetProc(ESPropertyProc procedure) {
  apply(host::SetGenericWriteProc, BoundIfAny(procedure));
}

void Object::setGetProc(const Val& name, ESPropertyProc procedure) {
  apply(host::SetReadProc, name.get(), BoundIfAny(procedure));
}

void Object::setSetProc(const Val& name, ESPropertyProc procedure) {
  apply(host::SetWriteProc, name.get(), BoundIfAny(procedure));
}

void Object::setCallProc(const Val& name, ESMethodProc procedure) {
  apply(host::SetMethodProc, name.get(), BoundIfAny(procedure));
}

void Object::setDestructProc(ESDestructProc procedure) {
  apply(host::SetDestructProc, BoundIfAny(procedure));
}

}  // namespace quelvix::CES
