#pragma once

#include <cstdint>
#include <vector>

#include "host/api/query.h"

namespace quelvix {

// The hits of one page, until they are handed to the client.
struct PageHits {
  int32_t page;  // kDocumentLevel for the content outside the pages.
  std::vector<SearchWordHit> hits;
};

}  // namespace quelvix
