#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "tests/engine/support/test_index.h"

namespace zephrel {

struct TestHit {
  uint32_t record = 0;
  uint32_t position = 0;
  uint32_t count = 1;
  float weight = 1;

  auto operator<=>(const TestHit&) const = default;
};

std::ostream& operator<<(std::ostream& out, const TestHit& hit);

using Hits = std::vector<TestHit>;
using Numbers = std::vector<uint32_t>;

// Walks a vector, which may be null, from its current hit, and deletes it.
Hits TakeHits(::QueryVectorBaseT* vector);
Numbers RecordsOf(const Hits& hits);

// The short form of a query in plain words.
std::string ShortForm(const std::string& query);

// A test index to put queries to, in a folder of its own.
class SampleIndex : private ScratchFolder, public TestIndex {
 public:
  explicit SampleIndex(uint32_t type = kIxWordIndex, uint32_t param = kIxParamSingleFile)
      : TestIndex(*this, {type, {kIxParamSingleFile, param}}) {}

  using TestIndex::Path;
  const ScratchFolder& Folder() const { return *this; }

  SampleIndex& Add(const Records& records) {
    TestIndex::Add(records);
    return *this;
  }

  // These take plain words, and expect success.
  Hits Query(const std::string& query) const;
  Numbers Find(const std::string& query) const { return RecordsOf(Query(query)); }

  int32_t QueryStatus(const std::string& shortForm) const;
};

}  // namespace zephrel
