// Finds the documents that an index speaks of, which may have moved or lie inside others.

#pragma once

#include <cstdint>
#include <span>

#include "common/documents/attachment_chain.h"
#include "search/query/query_record.h"
#include "support/files/path_name.h"
#include "support/memory/handles.h"

namespace quelvix {

// Looks below the folder, for a few seconds at most, for the PDF with this modification identifier.
CHXPathName TryLocatingFile(const CHXPathName& folder, std::span<const uint8_t> id);

struct LocatedAttachment {
  CHXPathName path;  // No path when the attachment was not found.
  // The document that holds the attachment, or in which the search for it ended.
  CHXPathName parentPath;
  OwnedDocument parent;
};

LocatedAttachment GetPathNameAndAcquireParentDoc(const CHXPathName& outermost,
                                                 const _t_SearchAttachmentInfo& chain);

// Whether the attachment, or one that holds it, is among the query's refine paths.
bool IsAttachmentAdmitted(const _t_SearchAttachmentInfo& chain, const QueryRecord& query);

// Only a PDF can meet criteria. Goes by the path, or by the stored name when there is no path.
bool IsNonPDFDocAndAdvanceSearchCriteriaON(const _t_SearchAttachmentInfo& chain,
                                           const CHXPathName& path, const QueryRecord& query);

}  // namespace quelvix
