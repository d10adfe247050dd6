#include "support/script/script.h"

#include "support/memory/handles.h"

namespace quelvix::CES {
namespace {

constexpr int32_t kRunSucceeded = 1;

using OwnedBinding = HostHandle<ESBinding, host::CloseScriptBinding>;

ESScript Compile(ESContext context, const auto& call, const auto* source, const char* name,
                 int32_t line) {
  return Checked(CallEngine(context, call, context, false, source, name, line), context);
}

}  // namespace

Script::Script(const Context& context, const char* source, const char* name, int32_t line)
    : context_(context), script_(Compile(context, host::NewScript, source, name, line)) {}

Script::Script(const Context& context, HXText source, const char* name, int32_t line)
    : context_(context),
      script_(Compile(context, host::NewScriptFromUnits,
                      CallEngine(context, host::TextUnits, source), name, line)) {}

Script::~Script() {
  if (script_) CallEngine(context_, host::DestroyScript, script_);
}

bool Script::execute(Val& result, ESObject thisObject, bool privileged) const {
  return script_ && CallEngine(context_, [&] {
           const OwnedBinding binding(host::OpenScriptBinding(context_, thisObject));
           return host::RunScript(binding.get(), script_, result.get(), privileged) ==
                  kRunSucceeded;
         });
}

bool Script::execute_thowable(Val& result, ESObject thisObject, bool privileged) const {
  const bool succeeded = execute(result, thisObject, privileged);
  if (context_.hasException()) {
    Errors::OnException(context_.popException());
  } else if (!succeeded) {
    Errors::OnInternalException(context_);
  }
  return true;
}

}  // namespace quelvix::CES
