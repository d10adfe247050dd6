#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/frame/target.h"
#include "tests/engine/support/sample_index.h"

namespace fuzz {

// Records with fields, numbers and shared positions. With a few dozen of them the lists of "a" and
// "b" have skip entries and no longer fit their dictionary values.
inline zephrel::Records SampleRecords(int count) {
  zephrel::Records records;
  for (int i = 0; i < count; ++i) {
    std::string text = "w" + std::to_string(i % 7) + " a b =c @f a @f";
    for (int repeat = 0; repeat < i % 5; ++repeat) text += " b a a";
    records.push_back(i % 16 == 1 ? text + " #n." + std::to_string(i % 3) : text);
  }
  return records;
}

// One of each kind, in plain words.
inline const std::vector<std::string> kSampleQueries = {
    "a",        "w* & b",     "w1 | c ! w2",     "a ^ w3", "a & w1 & w2 :f1", "\"(w5|b) a\"",
    "w6 w:2 a", "{3 w1 a b}", "(a & b :f1) M f", "*? M f", "Ha - Hz",         "#n.0 - 70#"};

// Walks a vector, which may be null, and deletes it.
inline void Drain(QueryVectorBaseT* vector, bool ordered) {
  int32_t status = kIxOk;
  uint32_t record = 0, position = 0, count = 0, weight = 0;
  ixVectorCurrentHit(vector, &record, &position, &count, &weight, &status);
  while (status == kIxOk && record != 0) {
    const std::pair before(record, position);
    ixVectorNextHit(vector, &record, &position, &count, &weight, &status);
    Expect(!ordered || status < 0 || before <= std::pair(record, position), "hits ascend");
  }
  ixDeleteResultVector(vector, &status);
}

// Returns the status of the query.
inline int32_t Ask(IndexManagerT* manager, const char* rankedText, const char* booleanText) {
  int32_t status = kIxOk;
  QueryVectorBaseT* hits = ixProcessQuery(manager, rankedText, booleanText, &status);
  Expect(status == kIxOk || (status < 0 && hits == nullptr), "a failed query has no hits");
  Drain(hits, rankedText == nullptr);
  return status;
}

}  // namespace fuzz
