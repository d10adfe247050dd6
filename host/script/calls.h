// The script engine's table. The engine holds values and objects, and compiles no script.

#pragma once

namespace plenavo {

void ProvideScriptContextCalls();
void ProvideScriptValueCalls();
void ProvideScriptObjectCalls();

}  // namespace plenavo
