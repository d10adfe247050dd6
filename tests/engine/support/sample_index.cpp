/*
 * Takes a query from plain words to hits that a test can compare. Query converts the text with
 * ShortForm, runs it, and gives the resulting vector to TakeHits, which copies the hits out and
 * deletes it. QueryStatus takes the short form as it is and returns the status alone.
 */
#include "tests/engine/support/sample_index.h"

#include <bit>

namespace zephrel {

// GoogleTest prints hits with this when a comparison fails, for example "2:5 x1 0.5".
std::ostream& operator<<(std::ostream& out, const TestHit& hit) {
  return out << hit.record << ":" << hit.position << " x" << hit.count << " " << hit.weight;
}

Hits TakeHits(::QueryVectorBaseT* vector) {
  Hits hits;
  TestHit hit;
  uint32_t weightBits = 0;
  int32_t status = kIxOk;
  ixVectorCurrentHit(vector, &hit.record, &hit.position, &hit.count, &weightBits, &status);
  // Record numbers start at 1, so a record of 0 means that there is no hit.
  while (status == kIxOk && hit.record != 0) {
    hit.weight = std::bit_cast<float>(weightBits);
    hits.push_back(hit);
    ixVectorNextHit(vector, &hit.record, &hit.position, &hit.count, &weightBits, &status);
  }
  // The normal end, kIxEndOfVector, passes this check, while errors lie below kIxOk.
  EXPECT_GE(status, kIxOk);
  Call(ixDeleteResultVector, vector);
  return hits;
}

Numbers RecordsOf(const Hits& hits) {
  Numbers records;
  for (const TestHit& hit : hits) {
    // Comparing with the last record is enough because the hits of a record stand together: 1, 2,
    // 2, 3 becomes 1, 2, 3.
    if (records.empty() || records.back() != hit.record) records.push_back(hit.record);
  }
  return records;
}

std::string ShortForm(const std::string& query) {
  std::vector<char> text(4 * query.size() + 2);
  // The output comes second here, but first in ixConvertQuery2.
  ixConvertQuery(query.c_str(), text.data());
  return text.data();
}

Hits SampleIndex::Query(const std::string& query) const {
  SCOPED_TRACE(query);
  return TakeHits(Call(ixProcessQuery, Manager(), nullptr, ShortForm(query).c_str()));
}

int32_t SampleIndex::QueryStatus(const std::string& shortForm) const {
  int32_t status = kIxOk;
  // The hits are dropped. TakeHits is called because it deletes the vector.
  TakeHits(ixProcessQuery(Manager(), nullptr, shortForm.c_str(), &status));
  return status;
}

}  // namespace zephrel
