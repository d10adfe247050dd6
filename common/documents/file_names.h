// Tests of file names and other short texts.

#pragma once

#include <optional>

#include "host/api/query.h"
#include "support/files/path_name.h"

namespace quelvix {

// By its extension, in any case. The file is not read.
bool IsPDF(const CHXPathName& path);
// Whether what follows the name's last dot is "pdf". Nothing for a name without a dot.
std::optional<bool> SearchHXTextContainsPDFExt(HXText name);

// Compares a document's text with a criterion's, ignoring case. True when either is empty.
bool CompareCriteriaText(HXText criterion, SearchCriteriaOpType op, HXText text);
// The same for a file's name. True when there is no file.
bool CompareCriteriaFileName(HXText criterion, SearchCriteriaOpType op, const CHXPathName& path);

}  // namespace quelvix
