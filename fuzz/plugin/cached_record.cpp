// The input is the record data of a cached index.

#include "fuzz/frame/target.h"
#include "fuzz/plugin/support/fuzz_host.h"

namespace fuzz {
namespace {

using namespace quelvix;

// Input that ReadCachedRecord refuses ends the run quietly. Whatever it accepts must stand up to
// ReportHits.
void Run(const std::string& input) {
  CReadRecordData data(std::vector<uint8_t>(input.begin(), input.end()));
  if (const std::optional<CachedRecord> record = ReadCachedRecord(data)) {
    ReportHits(record->summary, record->passEnds, record->objectMap);
  }
}

std::vector<std::string> Seeds() {
  // The first record has an empty summary. In the second the first run ends at 2, inside the pass
  // that ends at 4, so run and pass boundaries differ.
  const CachedRecord records[] = {
      {{}, {1, 2}, {{'T', 0, 1}, {'T', 0, 2}}},
      {SampleSummary(), {4, 90, 200}, {{'B', 0, 2}, {'D', 1, 4}, {'T', 0, 90}, {'M', 3, 200}}},
  };
  std::vector<std::string> seeds;
  for (const CachedRecord& record : records) {
    seeds.push_back(StoredRecord([&](IndexerT* indexer) { WriteCachedRecord(indexer, record); }));
  }
  return seeds;
}

}  // namespace

const Target gTarget = {Run, Seeds};

}  // namespace fuzz
