#pragma once

#include "engine/query/vectors/index_decompressor.h"
#include "engine/query/vectors/query_vector.h"

namespace zephrel {

// The hits of one key, read once and forwards straight from its posting list. It is empty until it
// is hooked to a list, and then needs one NextHit to stand on the first hit.
class CompressedQueryVectorT final : public QueryVectorBaseT, private IndexDecompressorT {
 public:
  CompressedQueryVectorT() : QueryVectorBaseT(Kind::kCompressed) {}

  void HookVectorToIndex(const ListSource& source, const WordIndexInfoT& info) {
    recordCount_ = info.records;
    hitCount_ = info.hits;
    entryCount_ = info.Entries();
    listCounts = {entryCount_, hitCount_, recordCount_};
    StartDecompression(source, info);
  }

  bool NextHit() override {
    return Mode() == ListMode::kWord ? NextWordHit(hit_) : GetRecordRM(hit_);
  }

  bool NextHit(RecWrdT target) override {
    return Mode() == ListMode::kWord ? NextWordHit(hit_, target)
                                     : GetRecordStartingAtRM(hit_, target.record);
  }
};

}  // namespace zephrel
