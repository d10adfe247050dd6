// Script objects, as values. What the engine does not make is undefined.

#pragma once

#include "support/script/value.h"

namespace quelvix::CES {

Val newObject(ESContext context, const char* className);
Val newObject(ESContext context, const char* className, const Val& arguments);  // An array.
Val newArray(ESContext context);
Val docObject(PDDoc doc);
Val fromURL(ESContext context, const char* url, bool wait);
Val errorObject(ESObject origin, const char* name, const char* message, const char* detail);

// The host error that a script exception stands for, or kErrorGeneral.
HXError GetPlenavoErrorCodeFromVal(const Val& exception);

}  // namespace quelvix::CES
