/*
 * Turns the stored parallel lists of indexes into records, then narrows them in two stages: to the
 * checked and available ones, and from those to the ones whose file exists.
 */
#include "search/server/listed_indexes.h"

#include <utility>

#include "common/registry/cab_calls.h"

namespace quelvix {

std::vector<ListedIndex> ListedIndexes() {
  IndexList stored = CCabCalls::GetIndexInfo();
  std::vector<ListedIndex> indexes;
  // The consistency test guards the subscripts, since `i` is bounded only by the size of `paths`
  // while three other lists are read with it.
  for (size_t i = 0; stored.IsConsistent() && i < stored.paths.size(); ++i) {
    indexes.push_back({std::move(stored.names[i]), std::move(stored.paths[i]), stored.checked[i],
                       stored.available[i]});
  }
  return indexes;
}

std::vector<CHXPathName> SelectedIndexes() {
  std::vector<CHXPathName> paths;
  for (ListedIndex& index : ListedIndexes()) {
    if (index.checked && index.available) paths.push_back(std::move(index.path));
  }
  return paths;
}

std::vector<CHXPathName> ActiveIndexes() {
  std::vector<CHXPathName> paths = SelectedIndexes();
  std::erase_if(paths, [](const CHXPathName& path) { return !path.isExistingFile(); });
  return paths;
}

}  // namespace quelvix
