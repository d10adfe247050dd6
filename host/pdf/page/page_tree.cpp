/*
 * Finds a page by its index, in one of two ways that the constructor chooses between. If the
 * root's count is plausible, Page descends from the root and KidHolding picks the kid at each
 * level; otherwise the whole tree is walked once and the pages are listed.
 */
#include "host/pdf/page/page_tree.h"

#include <algorithm>
#include <climits>

#include "host/pdf/syntax/tree_walk.h"

namespace plenavo {
namespace {

// Ends the descent in a tree whose kids lead back to their parents.
constexpr int kDeepestTree = 256;

bool IsPage(const PdfObject& node) {
  return node.IsDict() && !node["Kids"] && node["Type"].Name() != "Pages";
}

int64_t PagesIn(const PdfObject& node) {
  // A missing kid still takes up one index, so the pages after it keep their numbers.
  return !node || IsPage(node) ? 1 : std::clamp<int64_t>(node["Count"].Integer(), 0, INT_MAX);
}

}  // namespace

PageTree::PageTree(const PdfFile& file) : root_(file.Root()["Pages"]) {
  const int64_t claimed = root_["Count"].Integer();
  // Each page is an object of its own, so a true count stays below the number of objects.
  if (claimed > 0 && claimed < Mu(pdf_xref_len, file.get()) && !file.WasRepaired()) {
    count_ = static_cast<int>(claimed);
    return;
  }
  WalkTree(root_, {"Kids"}, [this](const PdfObject& node) {
    if (IsPage(node)) listed_.push_back(node);
  });
  count_ = static_cast<int>(listed_.size());
}

PdfObject PageTree::Page(int index) {
  if (index < 0 || index >= count_) return {};
  if (!listed_.empty()) return listed_[index];

  PdfObject node = root_;
  int64_t within = index;
  for (int depth = 0; depth < kDeepestTree && node.IsDict(); ++depth) {
    if (IsPage(node)) return node;
    node = KidHolding(node, within);
  }
  return {};
}

// Makes `index` count from the kid's first page.
PdfObject PageTree::KidHolding(const PdfObject& node, int64_t& index) {
  const PdfObject kids = node["Kids"];
  const int kidCount = kids.Size();
  // As many kids as pages suggests that each kid is a page, so the index can be tried directly.
  // The check catches kids that hold, say, 0 and 2.
  if (kidCount == PagesIn(node)) {
    PdfObject kid = kids.At(static_cast<int>(index));
    if (IsPage(kid)) return kid;
  }

  KidEnds& ends = nodes_[node.Identity()];
  while (std::ssize(ends) < kidCount && (ends.empty() || ends.back() <= index)) {
    const int64_t pages = PagesIn(kids.At(static_cast<int>(ends.size())));
    ends.push_back(pages + (ends.empty() ? 0 : ends.back()));
  }
  // Kids with 3, 1 and 4 pages end at 3, 4 and 8. Index 3 finds the end 4, so it becomes 0 within
  // the second kid.
  const auto end = std::ranges::upper_bound(ends, index);
  if (end != ends.begin()) index -= end[-1];
  return kids.At(static_cast<int>(end - ends.begin()));
}

}  // namespace plenavo
