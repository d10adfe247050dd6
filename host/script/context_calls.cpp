/*
 * Supplies the calls through which plug-ins open and close script contexts, register error
 * listeners, exchange the pending exception and create events. Each context carries its own
 * exception and listeners, and the calls act directly on those fields. Handles are raw pointers,
 * so a new error or event is retained before it is handed out and stays alive until a matching
 * release.
 */
#include "host/api/cabinets.h"
#include "host/core/encodings.h"
#include "host/core/tables.h"
#include "host/script/calls.h"
#include "host/script/context.h"
#include "host/script/object.h"

namespace plenavo {
namespace {

class Event : public ESObjectRec {
 public:
  // The cabinet already exists here, since members are initialised before the constructor's body
  // runs.
  explicit Event(ContextPtr owner) : ESObjectRec(std::move(owner), kEventData) {
    privateData[kEventData] = cabinet_;
  }
  ~Event() override { host::DestroyCab(cabinet_); }

 private:
  HXCab cabinet_ = host::NewCab();
};

void ProvideExceptionCalls() {
  Provide(host::AddScriptErrorProc,
          [](ESContext context, ESErrorProc procedure, int32_t /*order*/, void* data) {
            Dereference(context).errorListeners.push_back({procedure, data});
          });
  Provide(host::RemoveScriptErrorProc, [](ESContext context, ESErrorProc procedure, void* data) {
    // Drops each entry that matches in both procedure and data, so a listener added twice goes at
    // once.
    std::erase(Dereference(context).errorListeners, ESContextRec::ErrorListener{procedure, data});
  });
  Provide(host::TakeScriptException, [](ESContext context, ESVal exception) -> HXBool {
    std::optional<ScriptValue>& pending = Dereference(context).exception;
    if (!pending) return false;
    Dereference(exception).value = std::move(*pending);
    // Moving the value out leaves the optional engaged, so without this the exception would still
    // count as pending.
    pending.reset();
    return true;
  });
  Provide(host::RestoreScriptException, [](ESContext context, ESVal exception) {
    Dereference(context).exception = Dereference(exception).value;
  });
  Provide(host::ClearScriptException,
          [](ESContext context) { Dereference(context).exception.reset(); });
  Provide(host::NewErrorObject,
          [](ESObject origin, const char* name, const char* message, const char* detail) {
            const ObjectPtr error = Dereference(origin).context->MakeError(name, message);
            if (detail) error->Write(u"detail", ScriptString(FromUtf8(detail)));
            // The local pointer ends with this call; the retained reference is what keeps the
            // error alive.
            return error->Retain();
          });
}

// No script runs that could ask about an event, so one only has to exist.
void ProvideEventCalls() {
  Provide(host::EnterScriptContext, [](ESContext context) { RequireHandle(context); });
  Provide(host::LeaveScriptContext, [](ESContext context) { RequireHandle(context); });
  Provide(host::NewScriptEvent, [](ESContext context, HXBool) {
    return std::make_shared<Event>(Dereference(context).shared_from_this())->Retain();
  });
  Provide(host::StartScriptEvent, [](ESObject event) { RequireHandle(event); });
  // Gives back the reference that NewScriptEvent took, which destroys the event and its cabinet
  // unless something else holds it.
  Provide(host::EndScriptEvent, [](ESObject event) { Dereference(event).Release(); });
}

}  // namespace

void ProvideScriptContextCalls() {
  Provide(host::CurrentScriptContext, [] {
    // Opened by the first call; later calls answer the same context.
    static ESContext current = ESContextRec::Open();
    return current;
  });
  Provide(host::NewScriptContext, [](HXBool, HXBool, HXBool) { return ESContextRec::Open(); });
  Provide(host::DestroyScriptContext, [](ESContext context) { Dereference(context).Close(); });
  Provide(host::GlobalObject, [](ESContext context) { return Dereference(context).global.get(); });
  Provide(host::ContextOfValue, [](ESVal value) { return Dereference(value).context.get(); });
  Provide(host::ContextOfObject, [](ESObject object) { return Dereference(object).context.get(); });
  ProvideExceptionCalls();
  ProvideEventCalls();
}

}  // namespace plenavo
