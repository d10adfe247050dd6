/*
 * Walks PDF objects through their elements and links with an explicit stack, noting the object
 * numbers met.
 */
#include "host/pdf/syntax/tree_walk.h"

#include <iterator>
#include <unordered_set>
#include <vector>

namespace plenavo {

void WalkTree(const PdfObject& root, std::initializer_list<const char*> links,
              const std::function<void(const PdfObject& node)>& visit) {
  std::unordered_set<int> seen;
  std::vector<PdfObject> pending = {root};
  while (!pending.empty()) {
    const PdfObject node = std::move(pending.back());
    pending.pop_back();
    // Nodes numbered 0 are never noted, so one is walked each time it is reached.
    if (node.Number() != 0 && !seen.insert(node.Number()).second) continue;

    // Pushed last to first, so that the first is popped first.
    for (int i = node.Size(); i-- > 0;) pending.push_back(node.At(i));
    if (!node.IsDict()) continue;
    visit(node);
    for (auto link = std::rbegin(links); link != std::rend(links); ++link) {
      if (PdfObject next = node[*link]) pending.push_back(std::move(next));
    }
  }
}

}  // namespace plenavo
