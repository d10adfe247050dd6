// Turns a query into the engine's short form, in which every word key is written in hexadecimal.

#pragma once

#include <optional>
#include <string>

#include "host/api/query.h"
#include "search/query_string/words_query.h"

namespace quelvix {

// Nothing when neither the words, which may be null, nor the criteria give a term.
std::optional<std::string> CreateHexQueryString(HXText words, const _t_SrchQueryDataPriv& query,
                                                const IndexDialect& dialect);

}  // namespace quelvix
