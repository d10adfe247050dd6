/*
 * Describes where an attachment sits as a chain of links, and copies and compares such chains. A
 * chain is built from the host's answer for each nesting level, and the comparisons follow both
 * chains link by link through their parents. The refine test uses this to find a path among those
 * of a query.
 */
#include "common/documents/attachment_chain.h"

#include "common/documents/attachments.h"

namespace quelvix {
namespace {

// Keys decide only when both links have one. Otherwise the numbers must agree and the page be at
// least 1, so two links without key and page are not the same place.
bool IsSamePlace(const _t_SearchAttachmentInfo& a, const _t_SearchAttachmentInfo& b) {
  if (!a.id.empty() && !b.id.empty()) return a.id == b.id;
  return a.page >= 1 && a.page == b.page && a.annotation == b.annotation;
}

}  // namespace

AttachmentChain GetSearchAttachmentInfoCopyOfDoc(const CHXPathName& path, int32_t level) {
  if (level < 0) return nullptr;
  const std::string name = path.getText(CHXPathName::kItemName).utf8();
  AttachmentChain chain;
  // Runs from the innermost level outwards, each new link taking the chain so far as its parent.
  // With three levels and a start at 1, the link of level 2 is made first and hangs below that of
  // level 1, which is returned.
  for (int32_t i = NestingLevelOf(path) - 1; i >= level; --i) {
    PDAttachmentPlace place = {.size = sizeof(place)};
    // One unknown level gives up the whole chain, since a shorter one would describe another
    // place.
    if (!host::PlaceAtNestingLevel(path.fileSys(), path.get(), i, &place)) return nullptr;
    const HostBlock<char> id(place.id);
    auto link = std::make_unique<_t_SearchAttachmentInfo>();
    CopyPDFAOpenParamsToSearchAInfo(place, *link);
    link->name = name;
    link->parent = std::move(chain);
    chain = std::move(link);
  }
  return chain;
}

void CopyPDFAOpenParamsToSearchAInfo(const PDAttachmentPlace& place,
                                     _t_SearchAttachmentInfo& link) {
  // Cleared first, so that a link used again does not keep an old key when the place has none.
  link.id.clear();
  if (place.id && place.idLength > 0) link.id.assign(place.id, place.idLength);
  link.page = place.page;
  link.annotation = place.annotation;
}

AttachmentChain RecursivelyCopyAttachInfo(const _t_SearchAttachmentInfo* source) {
  if (!source) return nullptr;
  return std::make_unique<_t_SearchAttachmentInfo>(
      _t_SearchAttachmentInfo{source->id, source->page, source->annotation, source->name,
                              RecursivelyCopyAttachInfo(source->parent.get())});
}

bool AreAttachmentInfoEqual(const _t_SearchAttachmentInfo* a, const _t_SearchAttachmentInfo* b) {
  // Also ends the recursion: chains of equal length reach null together, while a longer one meets
  // null and fails below.
  if (a == b) return true;
  return a && b && IsSamePlace(*a, *b) && AreAttachmentInfoEqual(a->parent.get(), b->parent.get());
}

// Stricter than AreAttachmentInfoEqual: links with the same key but the pages 1 and 2 are equal
// there and different here.
bool AreAttachmentInfoDifferent(const _t_SearchAttachmentInfo* a,
                                const _t_SearchAttachmentInfo* b) {
  if (!a || !b) return a != b;
  return a->id != b->id || a->page != b->page || a->annotation != b->annotation ||
         AreAttachmentInfoDifferent(a->parent.get(), b->parent.get());
}

bool IsPathInRefinePaths(const CHXPathName& path, const _t_SrchQueryDataPriv& query) {
  const bool isRefined = query.refineCount > 0 && query.refinePaths && query.refineFileSystems;
  if (!isRefined || !IsPathAnAttachment(path)) return true;
  const AttachmentChain chain = GetSearchAttachmentInfoCopyOfDoc(path, 0);
  for (int32_t i = 0; i < query.refineCount; ++i) {
    const CHXPathName wanted(query.refinePaths[i], query.refineFileSystems[i]);
    if (IsPathAnAttachment(wanted) &&
        AreAttachmentInfoEqual(chain.get(), GetSearchAttachmentInfoCopyOfDoc(wanted, 0).get())) {
      return true;
    }
  }
  return false;
}

}  // namespace quelvix
