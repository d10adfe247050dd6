// Writes the definition file of an index that is built for embedding.

#pragma once

#include "common/registry/index_kinds.h"
#include "indexing/builder/index_builder.h"

namespace quelvix {

// The base name of that file, which is also the name of the index folder beside it.
inline constexpr char kEmbeddedIndexName[] = "SearchEmbdIndex";

// Writes the definition of an index that has yet to be built. Tells the user when it cannot.
bool CreatePDXFile(const CHXPathName& definition);

// Adds the dates and what the build counted. No host error leaves it.
bool CompletePDXFile(const CHXPathName& definition, const CIndex::Counts& counts);

}  // namespace quelvix
