#pragma once

#include "support/script/value.h"

namespace quelvix::CES {

class ExceptionHandler;

// An engine context, with its exceptions caught. Only one that made the context owns it.
class Context {
 public:
  using Buffer = EngineBuffer;

  explicit Context(ESContext context);
  explicit Context(ESVal value) : Context(ValRef(value)) {}
  explicit Context(const Val& value) : Context(value.context()) {}
  explicit Context(ESObject object);
  Context(bool strict, bool debug, bool privileged);
  static Context CreateTempContext(bool strict, bool debug, bool privileged) {
    return {strict, debug, privileged};
  }

  Context(const Context& other) : Context(other.context_) {}
  Context& operator=(const Context& other);
  ~Context();

  ESContext get() const { return context_; }
  operator ESContext() const { return context_; }

  Val globalObject() const;
  bool hasException() const;
  Val popException() const;
  Buffer newBuffer(void* adopted) const { return {context_, adopted}; }

 private:
  ESContext context_;
  bool isOwned_ = false;
  ExceptionHandler* handler_;  // One reference, unless there is no context.
};

}  // namespace quelvix::CES
