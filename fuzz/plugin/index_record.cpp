// The input is the record data of an embedded or stand-alone index. It is read in every format.

#include "fuzz/frame/target.h"
#include "fuzz/plugin/support/fuzz_host.h"

namespace fuzz {
namespace {

using namespace quelvix;

// The last two formats differ only in their third number, which is 1 in one and the largest 32-bit
// value in the other.
constexpr IndexRecordFormat kFormats[] = {{3, 0}, {3, 1}, {3, 2}, {3, 2, 1}, {3, 2, 0xFFFFFFFF}};

void Run(const std::string& input) {
  for (const IndexRecordFormat& format : kFormats) {
    // Each format gets a fresh reader over its own copy of the bytes, so it starts at the first
    // byte whatever the format before it consumed.
    CReadRecordData data(std::vector<uint8_t>(input.begin(), input.end()));
    const std::optional<IndexRecord> record = ReadIndexRecord(data, format);
    if (!record) continue;
    Expect(record->wordTables.size() == record->passEnds.size(), "every pass has a word table");
    // The visitor also gets positions beyond the last pass, with pass -1, so WordTableEntry has to
    // cope with that too.
    ReportHits(record->summary, record->passEnds, record->objectMap,
               [&](int32_t pass, int32_t offset) {
                 Expect(record->WordTableEntry(pass, offset) || offset == kFirstSlot ||
                            format.dummyWords != 0,
                        "every word has an entry");
               });
    CHXPathName(CHXText::FromUtf8(record->path).get(), true).getFilename();
    // The attachment may be null, as in the first seed, and both calls then get null.
    const AttachmentChain copy = RecursivelyCopyAttachInfo(record->attachment.get());
    Expect(!AreAttachmentInfoDifferent(copy.get(), record->attachment.get()), "a copy is the same");
  }
}

std::vector<std::string> Seeds() {
  // Each word table has one entry for each position of its pass: 2 for the pass that ends at 2,
  // and 6 - 2 = 4 for the next.
  IndexRecord record = {.permanentId = {1},
                        .modificationId = {2},
                        .summary = SampleSummary(),
                        .path = "../books/a.pdf",
                        .passEnds = {2, 6},
                        .wordTables = {{0, 0}, {0, 0, 1, 0}},
                        .objectMap = {{'B', 0, 2}, {'T', 0, 5}, {'M', 1, 6}}};
  // Captures the record by reference, so each call stores it as it stands then: without an
  // attachment, with one, and with one that has a parent.
  const auto stored = [&record] {
    return StoredRecord([&record](IndexerT* indexer) { WriteIndexRecord(indexer, record); });
  };
  std::vector<std::string> seeds = {stored()};
  record.attachment = std::make_unique<_t_SearchAttachmentInfo>();
  *record.attachment = {.id = "key", .name = "b.pdf"};
  seeds.push_back(stored());
  record.attachment->parent = std::make_unique<_t_SearchAttachmentInfo>();
  *record.attachment->parent = {.page = 1, .annotation = 2, .name = "c.pdf"};
  seeds.push_back(stored());
  return seeds;
}

}  // namespace

const Target gTarget = {Run, Seeds};

}  // namespace fuzz
