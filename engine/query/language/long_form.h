#pragma once

#include <cstdint>
#include <string>

namespace zephrel {

// Rewrites the operator words AND, OR, NOT, NEAR and W/, which count only in capitals and between
// blanks, and shrinks each run of white space to one blank. NEAR becomes "w:" with `nearWindow`,
// or with 99 at most. The text never grows.
void LongQueryToShortQuery(std::string& text, uint32_t nearWindow);

}  // namespace zephrel
