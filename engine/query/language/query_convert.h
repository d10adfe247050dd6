#pragma once

#include <string>
#include <string_view>

namespace zephrel {

// Turns a query in plain words into the short form: each word becomes a hex term, while operators,
// their parameters and wildcards stay. A backslash makes the next character part of a word; at the
// end of the text it stands for itself.
std::string QueryConvert(std::string_view text);

}  // namespace zephrel
