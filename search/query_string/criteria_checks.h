// Checks a criterion against a value that a document holds, for searches without an index.

#pragma once

#include <string_view>

#include "common/documents/file_names.h"
#include "host/api/query.h"

namespace quelvix {

// Only year, month and day count.
bool CompareCriteriaDate(const HXTimeRec& criterion, SearchCriteriaOpType op,
                         const HXTimeRec& date);

// Reads `value`, which is in the host's byte order, as the date or number that the criterion is.
bool DoDateOrIntegerCriteriaCheck(std::u16string_view value, const _t_SearchCriteria& criterion);

// True when there is no document, or it has no file.
bool CompareCriteriaFileName(HXText criterion, SearchCriteriaOpType op, PDDoc doc);

}  // namespace quelvix
