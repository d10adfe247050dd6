// The user's list of indexes, as the preferences hold it.

#pragma once

#include <vector>

#include "support/files/path_name.h"
#include "support/text/text.h"

namespace quelvix {

struct ListedIndex {
  CHXText name;
  CHXPathName path;
  bool checked;
  bool available;
};

// Empty when the stored list is damaged.
std::vector<ListedIndex> ListedIndexes();
// Those that are checked and available.
std::vector<CHXPathName> SelectedIndexes();
// Those of them whose file exists.
std::vector<CHXPathName> ActiveIndexes();

}  // namespace quelvix
