#include "support/script/factories.h"

#include "support/script/object.h"

namespace quelvix::CES {
namespace {

constexpr char kErrorCodeData[] = "HXRaiseERRORCODE";

// Gives the maker's reference back once the value holds its own.
Val ValueOfNew(ESObject object, ESContext context) {
  const iESObjectGuard made(object);
  return object ? Val(object) : Val(context);
}

Val Construct(ESContext context, const char* className, ESObject arguments) {
  return ValueOfNew(
      CallEngine(context, host::NewScriptObject, context, false, className, arguments), context);
}

}  // namespace

Val newObject(ESContext context, const char* className) {
  return Construct(context, className, nullptr);
}

Val newObject(ESContext context, const char* className, const Val& arguments) {
  return Construct(context, className, iESObjectGuard(arguments.get()).get());
}

Val newArray(ESContext context) { return newObject(context, "Array"); }

Val docObject(PDDoc doc) { return Val(CallEngine(nullptr, host::ScriptObjectOfDocument, doc)); }

Val fromURL(ESContext context, const char* url, bool wait) {
  return Val(CallEngine(context, host::NewValueFromUrl, context, false, url, wait), true);
}

Val errorObject(ESObject origin, const char* name, const char* message, const char* detail) {
  const Context context(origin);
  return ValueOfNew(CallEngine(context, host::NewErrorObject, origin, name, message, detail),
                    context);
}

HXError GetPlenavoErrorCodeFromVal(const Val& exception) {
  const void* code = Object(exception).getPrivateData(kErrorCodeData);
  return code ? static_cast<HXError>(reinterpret_cast<intptr_t>(code)) : kErrorGeneral;
}

}  // namespace quelvix::CES
