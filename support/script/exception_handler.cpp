#include "support/script/exception_handler.h"

#include <map>

namespace quelvix::CES {
namespace {

std::map<ESContext, ExceptionHandler>& Handlers() {
  static std::map<ESContext, ExceptionHandler> handlers;
  return handlers;
}

}  // namespace

ExceptionHandler* ExceptionHandler::Acquire(ESContext context) {
  const auto [entry, isNew] = Handlers().try_emplace(context, context);
  if (!isNew) ++entry->second.references_;
  return &entry->second;
}

void ExceptionHandler::Release() {
  if (--references_ == 0) Handlers().erase(Handlers().find(context_));
}

ExceptionHandler::ExceptionHandler(ESContext context) : context_(context), exception_(context) {
  CallEngine(context_, [this] {
    registered_ = host::Bound(errorHandler);
    host::AddScriptErrorProc(context_, registered_, 0, this);
  });
}

ExceptionHandler::~ExceptionHandler() {
  CallEngine(context_, host::RemoveScriptErrorProc, context_, registered_, this);
}

Val ExceptionHandler::popException() {
  isPending_ = false;
  return exception_;
}

void ExceptionHandler::set(const Val& exception) {
  exception_ = exception;
  isPending_ = true;
}

HXBool ExceptionHandler::errorHandler(ESContext context, int32_t /*code*/, int32_t /*line*/,
                                      const char* /*message*/, void* data) {
  const Val exception(context);
  CallEngine(context, host::TakeScriptException, context, exception.get());
  static_cast<ExceptionHandler*>(data)->set(exception);
  return true;
}

}  // namespace quelvix::CES
