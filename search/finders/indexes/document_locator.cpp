/*
 * Finds a document again from what an index stored about it: a moved PDF by its modification
 * identifier, an attachment by opening the documents that hold it one after another. Two
 * predicates then let a finder drop attachments outside the refine paths, and files that are no
 * PDF while criteria are set.
 */
#include "search/finders/indexes/document_locator.h"

#include <algorithm>
#include <string>

#include "common/documents/attachments.h"
#include "common/documents/document_facts.h"
#include "common/documents/file_names.h"
#include "support/files/folder.h"
#include "support/platform/ticks.h"

namespace quelvix {
namespace {

constexpr uint32_t kLocatingTicks = 180;

CHXPathName PathOfAttachment(PDDoc doc, const _t_SearchAttachmentInfo& link) {
  // The place only points at the identifier, so this copy must outlive the host call.
  std::string id = link.id;
  const PDAttachmentPlace place{.size = sizeof(PDAttachmentPlace),
                                .id = id.empty() ? nullptr : id.data(),
                                .idLength = static_cast<int32_t>(id.size()),
                                .page = link.page,
                                .annotation = link.annotation};
  HXFileSys fileSys = nullptr;
  HXPathName path = nullptr;
  Guarded([&] { host::MakeAttachmentPath(doc, &place, &fileSys, &path); });
  return CHXPathName::Adopt(path, fileSys);
}

// The link farthest along `parent` is the innermost attachment; a chain of one link becomes null.
void RemoveLastLink(AttachmentChain& chain) {
  AttachmentChain* last = &chain;
  while ((*last)->parent) last = &(*last)->parent;
  last->reset();
}

}  // namespace

CHXPathName TryLocatingFile(const CHXPathName& folder, std::span<const uint8_t> id) {
  if (id.empty() || !folder.isExistingFolder()) return {};
  const uint32_t start = GetCPUTicks();
  MyCHXFolder walker;
  // The time is checked between items, so one slow comparison can overrun the limit.
  for (bool more = walker.First(folder.fileSys(), folder.get());
       more && GetCPUTicks() - start <= kLocatingTicks; more = walker.Next()) {
    CHXPathName path(walker.GetItem(), folder.fileSys());
    if (IsPDF(path) && CompareModificationID(path, id)) return path;
  }
  return {};
}

LocatedAttachment GetPathNameAndAcquireParentDoc(const CHXPathName& outermost,
                                                 const _t_SearchAttachmentInfo& chain) {
  LocatedAttachment located{.path = outermost};
  // Each `parent` link leads one document deeper. For a chain A, B the outermost document yields
  // A, then A is opened and yields B, so `parent` ends as A. A failed step clears the path and
  // ends the loop.
  for (const auto* link = &chain; link && located.path; link = link->parent.get()) {
    located.parentPath = std::move(located.path);
    located.parent = TryOpenDocument(located.parentPath);
    located.path = located.parent ? PathOfAttachment(located.parent.get(), *link) : CHXPathName();
  }
  return located;
}

bool IsAttachmentAdmitted(const _t_SearchAttachmentInfo& chain, const QueryRecord& query) {
  // For a chain A, B, C this compares A-B-C, then A-B, then A.
  for (AttachmentChain copy = RecursivelyCopyAttachInfo(&chain); copy; RemoveLastLink(copy)) {
    const auto isThisOne = [&](const CHXPathName& refined) {
      return IsPathAnAttachment(refined) &&
             AreAttachmentInfoEqual(copy.get(), GetSearchAttachmentInfoCopyOfDoc(refined, 0).get());
    };
    if (std::ranges::any_of(query.RefinePaths(), isThisOne)) return true;
  }
  return false;
}

bool IsNonPDFDocAndAdvanceSearchCriteriaON(const _t_SearchAttachmentInfo& chain,
                                           const CHXPathName& path, const QueryRecord& query) {
  const auto isEmpty = [](const _t_SearchCriteria& entry) { return entry.kind == kCriterionNone; };
  if (std::ranges::all_of(query.Criteria(), isEmpty)) return false;
  // A failure, or a name that gives no answer, counts as a PDF, so the document is kept.
  return GuardedOr(false, [&] {
    if (path) return !IsPDF(path);
    return !SearchHXTextContainsPDFExt(CHXText::FromUtf8(chain.name).get()).value_or(true);
  });
}

}  // namespace quelvix
