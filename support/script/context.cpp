#include "support/script/context.h"

#include <utility>

#include "support/script/exception_handler.h"

namespace quelvix::CES {

Context::Context(ESContext context)
    : context_(Checked(context)),
      handler_(context ? ExceptionHandler::Acquire(context) : nullptr) {}

Context::Context(ESObject object) : Context(CallEngine(nullptr, host::ContextOfObject, object)) {}

Context::Context(bool strict, bool debug, bool privileged)
    : Context(CallEngine(nullptr, host::NewScriptContext, strict, debug, privileged)) {
  isOwned_ = context_ != nullptr;
}

Context& Context::operator=(const Context& other) {
  if (context_ == other.context_) return *this;
  Context copy(other);
  std::swap(context_, copy.context_);
  std::swap(isOwned_, copy.isOwned_);
  std::swap(handler_, copy.handler_);
  return *this;
}

Context::~Context() {
  if (handler_) handler_->Release();
  if (isOwned_) CallEngine(context_, host::DestroyScriptContext, context_);
}

Val Context::globalObject() const {
  return Val(CallEngine(context_, host::GlobalObject, context_));
}

bool Context::hasException() const { return handler_ && handler_->hasException(); }

Val Context::popException() const { return handler_ ? handler_->popException() : Val(context_); }

}  // namespace quelvix::CES
