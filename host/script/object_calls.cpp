/*
 * Supplies the calls with which plug-ins create script objects, hold and release them, and work on
 * their properties, procedures and private data. Most resolve a handle with Dereference and pass
 * the work to ESObjectRec or ScriptArray. Creation ends in HandOver, whose reference the plug-in
 * gives back with a release call. Keys arrive as script values and become property names through
 * NameOf; reads and method calls, which can fail, answer through Deliver.
 */
#include <span>

#include "host/core/tables.h"
#include "host/core/text.h"
#include "host/script/array.h"
#include "host/script/calls.h"
#include "host/script/context.h"
#include "host/script/regexp.h"

namespace plenavo {
namespace {

using Property = ESObjectRec::Property;

// The class name chooses the type; an unknown name gives a plain object that carries it, and the
// arguments go unused. ElementsOf answers an empty list for null, which lets NewDerivedObject pass
// none. An array copies the values, so it shares no storage with the argument list.
ObjectPtr Construct(ESContext handle, std::string_view className, ESObject arguments) {
  const ContextPtr context = Dereference(handle).shared_from_this();
  const std::vector<ScriptValue>& values = ScriptArray::ElementsOf(arguments);
  if (className == kRegExpClassName) return MakeRegExp(context, values);
  if (className == ScriptArray::kClassName) return std::make_shared<ScriptArray>(context, values);
  return std::make_shared<ESObjectRec>(context, std::string(className));
}

// Without the reference taken here, a new object would die with the caller's shared pointer.
ESObject HandOver(const ObjectPtr& object) { return object ? object->Retain() : nullptr; }

SharedUnits NameOf(ESVal key) { return ToString(Dereference(key).value).units; }

// On failure the result keeps what it held before, and only the answer tells the caller.
HXBool Deliver(std::optional<ScriptValue> outcome, ESVal result) {
  if (outcome) Dereference(result).value = std::move(*outcome);
  return outcome.has_value();
}

// Works for flags and procedures alike. A missing property is added first, so a procedure can be
// set on a name that was never written, and even a false flag creates the name.
template <auto kAttribute, typename Setting>
void SetAttribute(ESObject object, ESVal key, Setting setting) {
  Dereference(object).FindOrAdd(*NameOf(key)).*kAttribute = setting;
}

template <auto kMember, typename Procedure>
void SetProcedure(ESObject object, Procedure procedure) {
  Dereference(object).*kMember = procedure;
}

void ProvideLifetimeCalls() {
  Provide(host::NewScriptObject, [](ESContext context, HXBool, const char* name, ESObject values) {
    return HandOver(Construct(context, name, values));
  });
  Provide(host::NewDerivedObject,
          [](ESContext context, HXBool, const char* name, ESObject prototype, ESObject /*parent*/) {
            const ObjectPtr object = Construct(context, name, nullptr);
            // The derived object shares ownership of its prototype, so the plug-in may release its
            // own reference afterwards.
            if (object && prototype) object->prototype = prototype->shared_from_this();
            return HandOver(object);
          });
  Provide(host::NewArgumentList, [](ESContext context, const ESVal* values, int32_t count, HXBool) {
    std::vector<ScriptValue> elements;
    for (ESVal value : std::span(values, count)) elements.push_back(Dereference(value).value);
    const ContextPtr owner = Dereference(context).shared_from_this();
    return HandOver(std::make_shared<ScriptArray>(owner, std::move(elements)));
  });
  Provide(host::RetainScriptObject, [](ESObject object) { Dereference(object).Retain(); });
  Provide(host::DropScriptObject, [](ESObject object) { Dereference(object).Release(); });
  Provide(host::ReleaseScriptObject, [](ESObject object) { Dereference(object).Release(); });
}

void ProvideClassCalls() {
  Provide(host::ClassOfObject,
          [](ESObject object) { return Dereference(object).className.c_str(); });
  Provide(host::IsScriptArray, [](ESObject object) -> HXBool {
    return Dereference(object).className == ScriptArray::kClassName;
  });
  Provide(host::ScriptArrayLength, [](ESObject array) {
    return static_cast<int32_t>(ScriptArray::ElementsOf(array).size());
  });
  Provide(host::SetPrivateData, [](ESObject object, const char* name, void* data) {
    Dereference(object).privateData[name] = data;
  });
  Provide(host::PrivateData, [](ESObject object, const char* name) {
    // Uses find because [] would add a null entry for an unknown name.
    const auto found = Dereference(object).privateData.find(name);
    return found == object->privateData.end() ? nullptr : found->second;
  });
}

void ProvidePropertyCalls() {
  Provide(host::ReadProperty, [](ESObject object, ESVal key, ESVal result) {
    return Deliver(Dereference(object).Read(*NameOf(key)), result);
  });
  Provide(host::WriteProperty, [](ESObject object, ESVal key, ESVal value) -> HXBool {
    return Dereference(object).Write(*NameOf(key), Dereference(value).value);
  });
  Provide(host::DeleteProperty, [](ESObject object, ESVal key) -> HXBool {
    return Dereference(object).Delete(*NameOf(key));
  });
  Provide(host::VisitPropertyNames, [](ESObject object, ESNameVisitor visit, void* data) {
    // The names are a copy taken beforehand, so the visitor may add or delete properties while it
    // runs.
    for (std::u16string& name : Dereference(object).EnumerableNames()) {
      // Lives for one step only; a visitor that wants the name later must copy it.
      HXTextRec text{std::move(name)};
      if (!visit(object, &text, data)) break;
    }
  });
  Provide(host::CallMethod, [](ESObject object, const char* name, ESObject values, ESVal result) {
    return Deliver(Dereference(object).Call(name, values), result);
  });
  Provide(host::SetPropertyReadOnly, SetAttribute<&Property::readOnly>);
  Provide(host::SetPropertyPermanent, SetAttribute<&Property::permanent>);
  Provide(host::SetPropertyEnumerable, SetAttribute<&Property::enumerable>);
  Provide(host::IsPropertyReadOnly, [](ESObject object, ESVal key) -> HXBool {
    // Looks only at the object's own properties; one that the prototype holds counts as not
    // read-only.
    const Property* property = Dereference(object).Find(*NameOf(key));
    return property && property->readOnly;
  });
}

void ProvideProcedureCalls() {
  Provide(host::SetReadProc, SetAttribute<&Property::read>);
  Provide(host::SetWriteProc, SetAttribute<&Property::write>);
  Provide(host::SetMethodProc, SetAttribute<&Property::method>);
  Provide(host::SetGenericReadProc, SetProcedure<&ESObjectRec::genericRead>);
  Provide(host::SetGenericWriteProc, SetProcedure<&ESObjectRec::genericWrite>);
  Provide(host::SetDestructProc, SetProcedure<&ESObjectRec::destruct>);
  Provide(host::GenericReadProc, [](ESObject object) { return Dereference(object).genericRead; });
  Provide(host::GenericWriteProc, [](ESObject object) { return Dereference(object).genericWrite; });
}

}  // namespace

void ProvideScriptObjectCalls() {
  ProvideLifetimeCalls();
  ProvideClassCalls();
  ProvidePropertyCalls();
  ProvideProcedureCalls();
}

}  // namespace plenavo
