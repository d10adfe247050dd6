// CHXText: the localised strings.

#include "support/resources/strings.h"
#include "support/text/text.h"

namespace quelvix {

CHXText::CHXText(StrIDS id) : CHXText() { set(id); }

void CHXText::set(StrIDS id) { miGetHXText(id, getSure()); }

// Loads the string into a temporary text, then appends that through the other operator.
CHXText& CHXText::operator+=(StrIDS id) { return *this += CHXText(id); }

}  // namespace quelvix
