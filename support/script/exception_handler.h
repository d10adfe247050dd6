#pragma once

#include <cstdint>

#include "support/script/value.h"

namespace quelvix::CES {

// Catches the exceptions of one engine context and keeps the last. All who use a context share one.
class ExceptionHandler {
 public:
  // Each call takes a reference, which Release gives back.
  static ExceptionHandler* Acquire(ESContext context);
  void Release();

  explicit ExceptionHandler(ESContext context);
  ExceptionHandler(const ExceptionHandler&) = delete;
  ExceptionHandler& operator=(const ExceptionHandler&) = delete;
  ~ExceptionHandler();

  bool hasException() const { return isPending_; }
  Val popException();
  void set(const Val& exception);

 private:
  static HXBool errorHandler(ESContext context, int32_t code, int32_t line, const char* message,
                             void* data);

  int32_t references_ = 1;
  ESContext context_;
  Val exception_;
  bool isPending_ = false;
  ESErrorProc registered_ = nullptr;
};

}  // namespace quelvix::CES
