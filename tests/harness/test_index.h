// Makes stand-alone indexes for tests, with the plug-in's own builder.

#pragma once

#include <filesystem>
#include <vector>

#include "indexing/builder/index_builder.h"

namespace harness {

// Writes `definition`, a ".pdx" file, and the index folder beside it. The documents and their
// attachments become the records, in order. It needs the host, and throws when it fails.
quelvix::CIndex::Counts MakeIndex(const std::filesystem::path& definition,
                                  const std::vector<std::filesystem::path>& documents,
                                  quelvix::CIndex::Settings settings = {});

// Steps a builder until it has no more work.
quelvix::CIndex::Result RunBuild(quelvix::CIndex& builder, const quelvix::Progress& progress = {});

}  // namespace harness
