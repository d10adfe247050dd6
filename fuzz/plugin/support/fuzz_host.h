// What the plug-in's fuzz targets share.

#pragma once

#include <functional>
#include <string>

#include "common/documents/records.h"
#include "support/files/path_name.h"

namespace fuzz {

// Starts the real host, in a folder of its own, unless it runs already.
void StartHost();

// Writes a file in that folder.
quelvix::CHXPathName WriteHostFile(const char* name, const std::string& contents);

// The data that `write` gives a record, as it comes back out of an index file.
std::string StoredRecord(const std::function<void(IndexerT*)>& write);

quelvix::DocumentSummary SampleSummary();

// Uses a record as a finder does, for hits at and around each of its boundaries.
void ReportHits(const quelvix::DocumentSummary& summary, std::span<const uint32_t> passEnds,
                const quelvix::ObjectMap& map,
                const std::function<void(int32_t pass, int32_t offset)>& visit = {});

}  // namespace fuzz
