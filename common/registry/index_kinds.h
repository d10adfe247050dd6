// What kind of index a definition file stands for, and whether it can be searched.

#pragma once

#include <cstdint>
#include <optional>

#include "support/files/path_name.h"
#include "support/resources/string_ids.h"
#include "support/text/text.h"

namespace quelvix {

// The extension of a definition file, which names an index and its folder.
inline constexpr char kDefinitionExtension[] = "pdx";

enum class IndexType {
  kUnusable = 0,
  kLegacy = 1,  // Only the host's older search plug-in reads it.
  kEngine = 2,
};

struct IndexVersion {
  uint16_t major = 3;
  uint16_t minor = 0;
};

// From the file's header. Nothing, or 0, when it has none or cannot be read.
std::optional<IndexVersion> IndexGetMajorAndMinorVersions(const CHXPathName& definition);
uint16_t IndexGetMajorVersion(const CHXPathName& definition);
IndexType GetIndexType(const CHXPathName& definition);

// Opens the index to tell. `reason` says why it cannot be searched.
bool IsIndexValid(const CHXPathName& definition, StrIDS* reason = nullptr);

// With `fallBack`, an index without a title goes by its path.
CHXText GetIndexTitle(const CHXPathName& definition, bool fallBack);

// Says that an index cannot be embedded now, unless the user has asked not to be told.
void WarnForOtherAppUsingIndexingServices();

}  // namespace quelvix
