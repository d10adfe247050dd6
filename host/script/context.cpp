#include "host/script/context.h"

#include "host/api/core.h"
#include "host/core/encodings.h"
#include "host/script/object.h"

using plenavo::ScriptString;

namespace {

// No script runs here, so an error comes from no line of one.
constexpr int32_t kNoLine = 0;

}  // namespace

ESContext ESContextRec::Open() {
  const auto context = std::make_shared<ESContextRec>();
  // The global object holds its context, and so keeps it open.
  context->global = std::make_shared<ESObjectRec>(context, "Global");
  return context.get();
}

void ESContextRec::Close() {
  const plenavo::ContextPtr untilTheEnd = shared_from_this();
  exception.reset();
  global.reset();
}

plenavo::ObjectPtr ESContextRec::MakeError(const char* name, const char* message) {
  auto error = std::make_shared<ESObjectRec>(shared_from_this(), "Error");
  error->Write(u"name", ScriptString(plenavo::FromUtf8(name ? name : "")));
  error->Write(u"message", ScriptString(plenavo::FromUtf8(message ? message : "")));
  return error;
}

void ESContextRec::Throw(const char* name, const std::string& message) {
  exception = MakeError(name, message.c_str());
  for (const ErrorListener& listener : std::vector(errorListeners)) {
    if (listener.procedure(this, kErrorGeneral, kNoLine, message.c_str(), listener.data)) break;
  }
}
