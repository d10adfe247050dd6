// The input is a query, taken in each of its forms: short, ranked, plain words and long.

#include "fuzz/engine/samples.h"

namespace fuzz {
namespace {

struct Indexes {
  Indexes() {
    for (zephrel::TestIndex* index : {&words, &counts}) {
      index->Add(SampleRecords(30));
      index->Delete({2});
    }
    words.Add(SampleRecords(2));
  }

  // Declared first because members are built in order and destroyed in reverse: the folder must
  // exist before the indexes are made in it, and must outlast them.
  zephrel::ScratchFolder folder;
  zephrel::TestIndex words{folder};
  zephrel::TestIndex counts{folder, {kIxIdfIndex}, "counts"};
};

void ExpectAnswerOrFault(int32_t status) {
  Expect(status == kIxOk || status == kIxTermTooLong ||
             (status >= kIxTermNotHex && status <= kIxBadParameter),
         "a sound index fails only on a fault in the query");
}

// The indexes are built once, on the first input, and serve every later one, so nothing here may
// change them.
void Run(const std::string& input) {
  static const Indexes indexes;
  std::string longForm = input;
  ixLongQueryFormToShortQueryForm(longForm.data(), static_cast<uint32_t>(input.size()));
  // The string keeps its full size after the conversion in place, so c_str is passed to end the
  // text at the first null.
  const std::string converted = zephrel::ShortForm(longForm.c_str());

  for (IndexManagerT* manager : {indexes.words.Manager(), indexes.counts.Manager()}) {
    ExpectAnswerOrFault(Ask(manager, nullptr, input.c_str()));
    ExpectAnswerOrFault(Ask(manager, input.c_str(), nullptr));
    ExpectAnswerOrFault(Ask(manager, nullptr, converted.c_str()));
    int32_t status = kIxOk;
    uint32_t record = 0;
    ixFindRecordID(manager, input.c_str(), &record, &status);
  }
}

// Each sample goes in twice, as written and in short form.
std::vector<std::string> Seeds() {
  std::vector<std::string> seeds = {"+0x61 0x77* -0xStop", "a AND b NEAR c OR w1 NOT <b W/2 a>"};
  for (const std::string& query : kSampleQueries) {
    seeds.push_back(query);
    seeds.push_back(zephrel::ShortForm(query));
  }
  return seeds;
}

}  // namespace

const Target gTarget = {Run, Seeds};

}  // namespace fuzz
