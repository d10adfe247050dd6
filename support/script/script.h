#pragma once

#include <cstdint>

#include "support/script/context.h"

namespace quelvix::CES {

// A compiled script. One that could not be compiled never runs.
class Script {
 public:
  Script(const Context& context, const char* source, const char* name, int32_t line);
  Script(const Context& context, HXText source, const char* name, int32_t line);
  Script(const Script&) = delete;
  Script& operator=(const Script&) = delete;
  virtual ~Script();

  bool execute(Val& result, ESObject thisObject, bool privileged) const;
  // Leaves a failure to the error policy, and always answers true.
  bool execute_thowable(Val& result, ESObject thisObject, bool privileged) const;

 private:
  Context context_;
  ESScript script_;
};

}  // namespace quelvix::CES
