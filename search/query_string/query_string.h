// Turns a query into the engine's short form, in which every word key is written in hexadecimal.

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "host/api/query.h"

namespace quelvix {

// How the index that a query string is meant for was built.
struct IndexDialect {
  uint16_t wordFinderVersion = 0;
  const char* stemmingLocale = nullptr;  // Null for the host's language.
  bool hasFileNames = false;             // Cached indexes have none.
};

// Nothing when neither the words, which may be null, nor the criteria give a term.
std::optional<std::string> CreateHexQueryString(HXText words, const _t_SrchQueryDataPriv& query,
                                                const IndexDialect& dialect);

}  // namespace quelvix
