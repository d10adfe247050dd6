#pragma once

#include <string>

namespace zephrel {

// Reduces a lower-case word to its stem. This is the Snowball English algorithm (Porter2) with one
// more suffix in its step 4, so that "organise" loses its ending as "organize" does.
void english_uk_stem(std::string& word);

}  // namespace zephrel
