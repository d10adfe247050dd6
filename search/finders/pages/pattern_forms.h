// Rewrites a regular expression for the words of a page, which are decomposed.

#pragma once

#include <string>
#include <string_view>

#include "common/words/normalization.h"

namespace quelvix {

// Each character of the pattern that the words hold in another form, written as it is or by its
// code, is replaced by that form. The forms of a class's characters become alternatives beside the
// class, or, for a negated class, what may not stand there, since a form of several units cannot
// stand inside one. A class that holds another class or a set operation stays as it is.
std::u16string PatternForWords(std::u16string_view pattern, Folding folding);

}  // namespace quelvix
