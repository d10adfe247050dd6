// The input is a main index file without its leading filler. It is opened, put through everything
// that reads an index, and optimised.

#include <algorithm>
#include <fstream>

#include "fuzz/engine/samples.h"

namespace fuzz {
namespace {

using zephrel::Bytes;
using zephrel::IndexShape;
using zephrel::Records;
using zephrel::ScratchFolder;
using zephrel::TestIndex;

// MakeIndex cuts this many bytes off each seed and Run puts as many blanks back, so offsets in the
// written file match those of a whole index.
constexpr size_t kFillerSize = 4096;
constexpr uint32_t kRecordsToRead = 60;

// It also holds the partitions that the distributed seed names.
const ScratchFolder& Folder() {
  static const ScratchFolder folder;
  return folder;
}

// The file is read only after the deletion and the reopening. It must hold at least kFillerSize
// bytes, or the range returned would start past its end.
std::string MakeIndex(const IndexShape& shape, const std::vector<Records>& partitions) {
  TestIndex index(Folder(), shape, "seed");
  for (const Records& records : partitions) index.Add(records);
  index.Delete({2});
  index.Reopen();
  const Bytes bytes = zephrel::ReadFile(index.Path());
  return {bytes.begin() + kFillerSize, bytes.end()};
}

// The first record has 26 different words of 200 letters, each followed by "a": 26 * 203 = 5278
// characters, in which "a" occurs 26 times.
Records TwoLeavesOfWords() {
  std::string words;
  for (char letter = 'a'; letter <= 'z'; ++letter) words += std::string(200, letter) + " a ";
  return {words, "b"};
}

std::vector<std::string> Seeds() {
  static const std::vector<std::string> seeds = {
      MakeIndex({kIxWordIndex,
                 {kIxParamSingleFile, kIxParamRelevanceMode2, kIxParamVariableRecordData,
                  kIxParamRecordDataOffsets32, kIxParamVariableRecordId}},
                {SampleRecords(50), SampleRecords(1)}),
      MakeIndex({kIxIdfIndex,
                 {kIxParamSingleFile, kIxParamRelevanceMode1, kIxParamFixedRecordData,
                  kIxParamFixedRecordId},
                 2},
                {SampleRecords(20), SampleRecords(1)}),
      MakeIndex({kIxRecordIndex, {kIxParamSingleFile}}, {SampleRecords(1), SampleRecords(35)}),
      MakeIndex({kIxWordIndex, {kIxParamDistributed}}, {SampleRecords(3), SampleRecords(1)}),
      MakeIndex({}, {TwoLeavesOfWords()}),
  };
  return seeds;
}

void Search(IndexManagerT* manager) {
  for (const std::string& query : kSampleQueries) {
    Ask(manager, nullptr, zephrel::ShortForm(query).c_str());
  }
  Ask(manager, "+0x61 0x77* -0x7733", "0x62");
}

void ReadRecords(IndexManagerT* manager) {
  int32_t status = kIxOk;
  uint32_t count = 0;
  uint32_t length = 0;
  uint8_t buffer[64];
  // Two hex digits for each byte of buffer, plus "0x" and the closing null: 2 * 64 + 3 = 131.
  char id[2 * sizeof buffer + 3] = "0x7731";
  ixFindRecordID(manager, id, &length, &status);
  ixNumberOfRecordsInIndex(manager, &count, &status);
  // Runs from the last record down and takes in number 0, which no record has: a count of 3 gives
  // 3, 2, 1, 0, and a count of 100 gives 100 to 40. The minimum keeps count - back from wrapping.
  for (uint32_t back = 0; back <= std::min(count, kRecordsToRead); ++back) {
    ixRetrieveRecordID(manager, buffer, sizeof buffer, &length, id, count - back, &status);
    ZephrelDataCursorT cursor;
    ixRetrieveRecordData(manager, buffer, sizeof buffer, &length, count - back, &cursor, &status);
    // The cursor has no initial value, so status is tested first and end is read only after a
    // successful call.
    while (status == kIxOk && cursor.end == 0) {
      ixRetrieveMoreRecordData(manager, buffer, sizeof buffer, &length, &cursor, &status);
    }
  }
}

void WalkDictionary(IndexManagerT* manager) {
  DictionaryCursorT cursor = {};
  uint8_t key[kIxKeyBufferSize];
  uint32_t records = 0;
  uint32_t hits = 0;
  // Both directions share one cursor, so the backward walk starts where the forward one stopped.
  // Each gets a fresh status, as the one that ended the first loop would end the second at once.
  for (const auto move : {ixNextKey, ixPreviousKey}) {
    for (int32_t status = kIxOk; status == kIxOk;) {
      if (move == ixNextKey) Drain(ixGetCurrentQueryVector(manager, &cursor, &status), true);
      move(manager, &cursor, key, &records, &hits, &status);
    }
  }
}

void Optimize(IndexManagerT* manager) {
  int32_t status = kIxOk;
  ixIndexNeedsBigOptimization(manager, &status);
  ixDeleteRecordNum(manager, 1, &status);
  ixPerformOptimization(manager, false, &status);
  ixEndOptimization(manager, Folder().Path("merged").c_str(), 0, &status);
  ixEndRetrievalSession(manager, &status);
  ixStartRetrievalSession(manager, &status);
  Ask(manager, nullptr, "0x*");
}

void Run(const std::string& input) {
  // Called for its effect: the first call leaves in the folder the partitions that a distributed
  // input may name, even when the input itself is no seed.
  Seeds();
  const std::string path = Folder().Path("input");
  // The stream is a temporary, closed at the end of this statement, so the bytes are written out
  // before the engine opens the path.
  std::ofstream(path, std::ios::binary) << std::string(kFillerSize, ' ') << input;

  int32_t status = kIxOk;
  IndexManagerT* manager = ixCreateIndexManager(&status);
  ixOpenIndex(manager, path.c_str(), &status);
  ixSetBaseDistributedIndexDirectory(manager, Folder().Path().c_str(), &status);
  // Whatever has failed, a caller may go on.
  ixStartRetrievalSession(manager, &status);
  Search(manager);
  ReadRecords(manager);
  WalkDictionary(manager);
  Optimize(manager);
  ixCloseIndex(manager, &status);
  ixDeleteIndexManager(manager, &status);
  Expect(Folder().TemporaryFiles().empty(), "no temporary file stays");
}

}  // namespace

const Target gTarget = {Run, Seeds, true};

}  // namespace fuzz
