#pragma once

#include <vector>

#include "host/script/value.h"

namespace plenavo {

inline constexpr char kRegExpClassName[] = "RegExp";

// A RegExp object of a pattern and its flags. Its "exec" answers null, or an array of the match and
// its groups with the properties "index" and "input"; with the flag "g" it starts at "lastIndex"
// and moves that on. Positions count 16-bit units. A bad pattern throws and gives no object,
// and "exec" throws when a match takes too long.
ObjectPtr MakeRegExp(const ContextPtr& context, const std::vector<ScriptValue>& arguments);

}  // namespace plenavo
