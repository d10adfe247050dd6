#include "support/resources/string_ids.h"

#include <iterator>

namespace quelvix {

const char* KeyOfString(StrIDS id) {
#define QUELVIX_KEY(name) #name,
  static constexpr const char* kKeys[] = {QUELVIX_STRING_IDS(QUELVIX_KEY)};
#undef QUELVIX_KEY
  return id < std::size(kKeys) ? kKeys[id] : nullptr;
}

}  // namespace quelvix
