// Identifies an attachment through its nesting levels, so that it can be found again.

#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/api/attachments.h"
#include "host/api/query.h"
#include "support/files/path_name.h"

namespace quelvix {

// One link for each level, in the host's order of levels: the first link is a file attached to
// the outermost document, and its `parent` a file attached to that one.
struct _t_SearchAttachmentInfo {
  std::string id;  // Its key in the name tree. Without one, the two numbers say where it is.
  int32_t page = 0;
  int32_t annotation = 0;
  std::string name;  // In UTF-8.
  std::unique_ptr<_t_SearchAttachmentInfo> parent;
};

using AttachmentChain = std::unique_ptr<_t_SearchAttachmentInfo>;

// The chain of an attachment's path from a level on, each link with the attachment's own name.
// Null when the path has no such level.
AttachmentChain GetSearchAttachmentInfoCopyOfDoc(const CHXPathName& path, int32_t level);

void CopyPDFAOpenParamsToSearchAInfo(const PDAttachmentPlace& place, _t_SearchAttachmentInfo& link);

// Null for null.
AttachmentChain RecursivelyCopyAttachInfo(const _t_SearchAttachmentInfo* source);

// Whether two chains lead to the same attachment.
bool AreAttachmentInfoEqual(const _t_SearchAttachmentInfo* a, const _t_SearchAttachmentInfo* b);
// Whether they differ in anything but their names.
bool AreAttachmentInfoDifferent(const _t_SearchAttachmentInfo* a, const _t_SearchAttachmentInfo* b);

// False only for an attachment that a query's refine paths leave out.
bool IsPathInRefinePaths(const CHXPathName& path, const _t_SrchQueryDataPriv& query);

}  // namespace quelvix
