#include "support/script/proxy.h"

#include <optional>
#include <utility>

#include "host/api/cabinets.h"

namespace quelvix::CES {
namespace {

void Drop(ESObject object) {
  if (object) CallEngine(nullptr, host::DropScriptObject, object);
}

// An event that tells the engine that a call comes from outside any script.
class ExternalEvent {
 public:
  explicit ExternalEvent(ESContext context) : context_(context) {
    host::EnterScriptContext(context_);
  }
  ExternalEvent(const ExternalEvent&) = delete;
  ExternalEvent& operator=(const ExternalEvent&) = delete;
  ~ExternalEvent() {
    if (event_) CallEngine(context_, host::EndScriptEvent, event_);
    CallEngine(context_, host::LeaveScriptContext, context_);
  }

  void Start() {
    event_ = host::NewScriptEvent(context_, false);
    auto* cabinet = static_cast<HXCab>(host::PrivateData(event_, kEventData));
    host::PutCabAtom(cabinet, "asType", host::AtomFromName("External"));
    host::PutCabAtom(cabinet, "asName", host::AtomFromName("Exec"));
    host::StartScriptEvent(event_);
  }

 private:
  ESContext context_;
  ESObject event_ = nullptr;
};

}  // namespace

Val::Val(const Proxy& property) : Val(property.read()) {}

ESObject Proxy::Retained(ESObject object) {
  if (object) CallEngine(nullptr, host::RetainScriptObject, object);
  return object;
}

Proxy::~Proxy() { Drop(owner_); }

void Proxy::Assign(const Proxy& other) {
  Drop(std::exchange(owner_, Retained(other.owner_)));
  key_ = other.key_;
  context_ = other.context_;
}

bool Proxy::Known() const {
  ESContext context = context_;
  const Val saved(context);
  const Val value(context);
  const bool hadException = CallEngine(context, host::TakeScriptException, context, saved.get());
  const bool wasRead = CallEngine(context, host::ReadProperty, owner_, key_.get(), value.get());
  CallEngine(context, host::ClearScriptException, context);
  if (hadException) CallEngine(context, host::RestoreScriptException, context, saved.get());
  return wasRead && value != kESUndefined;
}

Val Proxy::read() const {
  Val value(context_.get());
  dropException();
  if (CallEngine(context_, host::ReadProperty, owner_, key_.get(), value.get())) {
    passOnException();
  } else {
    Errors::OnInternalException(context_);
  }
  return value;
}

Proxy& Proxy::operator=(const Val& value) {
  dropException();
  const bool stored = CallEngine(context_, host::WriteProperty, owner_, key_.get(), value.get());
  if (!passOnException() && !stored) Errors::OnInternalException(context_);
  return *this;
}

Val Proxy::operator()(const Val& argument, StackHandling handling, bool isWholeList) const {
  if (!isWholeList) return (*this)(handling, argument);
  return callWith(iESObjectGuard(argument.get()).get(), handling);
}

Val Proxy::callWith(std::span<const ESVal> arguments, StackHandling handling) const {
  if (arguments.empty()) return callWith(ESObject{}, handling);
  const iESObjectGuard list(CallEngine(context_, host::NewArgumentList, context_.get(),
                                       arguments.data(), static_cast<int32_t>(arguments.size()),
                                       false));
  return callWith(list.get(), handling);
}

Val Proxy::callWith(ESObject arguments, StackHandling handling) const {
  ESContext context = context_;
  const auto name = static_cast<std::string>(key_);
  Val result(context);
  dropException();
  const bool succeeded = CallEngine(context, [&] {
    std::optional<ExternalEvent> event;
    if (handling == kCallInEvent) event.emplace(context).Start();
    return host::CallMethod(owner_, name.c_str(), arguments, result.get());
  });
  if (passOnException() || succeeded) return result;

  const Val exception(context);
  if (CallEngine(context, host::TakeScriptException, context, exception.get())) {
    Errors::OnException(exception);
  } else {
    Errors::OnInternalException(context);
  }
  return result;
}

void Proxy::dropException() const {
  if (context_.hasException()) context_.popException();
}

bool Proxy::passOnException() const {
  if (!context_.hasException()) return false;
  Errors::OnException(context_.popException());
  return true;
}

}  // namespace quelvix::CES
