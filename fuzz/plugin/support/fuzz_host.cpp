/*
 * Lends the plug-in's targets the fixture of the tests as a single host, which is built on first
 * use and serves every later input of the process. The helpers reach it through TheHost, so no
 * target has to start it first. ReportHits takes a record through the lookups for a hit, and
 * checks the pass of each position against a plain search.
 */
#include "fuzz/plugin/support/fuzz_host.h"

#include <algorithm>

#include "common/documents/document_facts.h"
#include "fuzz/frame/target.h"
#include "tests/common/common_test.h"

namespace fuzz {
namespace {

using namespace quelvix;

// The fixture of the tests, without a test.
class Host : public CommonTest {
 public:
  using CommonTest::HostPath;
  using CommonTest::StoredRecord;
  using CommonTest::WriteFile;

 private:
  // Never called, but the class could not be instantiated without it.
  void TestBody() override {}
};

Host& TheHost() {
  static Host host;
  return host;
}

}  // namespace

void StartHost() { TheHost(); }

CHXPathName WriteHostFile(const char* name, const std::string& contents) {
  TheHost().WriteFile(name, contents);
  return TheHost().HostPath(name);
}

std::string StoredRecord(const std::function<void(IndexerT*)>& write) {
  return TheHost().StoredRecord(write);
}

DocumentSummary SampleSummary() {
  return {"D:20200131120000+01'00'", "D:2021", "Übersicht", "Ripley", "", "Models"};
}

void ReportHits(const DocumentSummary& summary, std::span<const uint32_t> passEnds,
                const ObjectMap& map, const std::function<void(int32_t, int32_t)>& visit) {
  StartHost();
  ParseDate(summary.creationDate);
  ParseDate(summary.modificationDate);
  CHXText::FromUtf8(summary.title).utf8();

  std::vector<uint32_t> boundaries(passEnds.begin(), passEnds.end());
  for (const _t_ObjectMapRec& run : map) boundaries.push_back(run.end);
  // Gives a record without passes or runs a boundary too.
  boundaries.push_back(0);
  for (const uint32_t boundary : boundaries) {
    // The arithmetic is unsigned and wraps: boundary 0 also tries 4294967295.
    for (const uint32_t position : {boundary - 1, boundary, boundary + 1, boundary + 2}) {
      const int32_t pass = GetPageNum(passEnds, position);
      // With pass ends 4, 90 and 200, position 4 is in pass 0, 5 in pass 1, and 201 in none, which
      // is -1.
      const auto end = std::ranges::find_if(passEnds, [=](uint32_t at) { return at >= position; });
      Expect(pass == (end == passEnds.end() ? -1 : end - passEnds.begin()),
             "a hit lies in the first pass that reaches it");
      GetObjectTypeAndID(position, map, passEnds);
      if (visit) visit(pass, GetActualWordOffset(passEnds, pass, position));
    }
  }
}

}  // namespace fuzz
