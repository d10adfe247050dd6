#include "support/errors.h"

namespace quelvix {

void miThrowExceptionToHandler(void* /*frame*/) { throw _miExceptionInfo(); }

void Raise(HXError code) {
  host::RaiseError(code);
  __builtin_unreachable();
}

}  // namespace quelvix
