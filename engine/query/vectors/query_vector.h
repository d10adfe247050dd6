#pragma once

#include <cstdint>
#include <memory>

#include "engine/query/vectors/hit.h"

namespace zephrel {

// A list of hits in ascending order of place, with a cursor on one of them. Every intermediate and
// final answer to a query is one. A move that finds no hit returns false, and one that cannot read
// its list throws.
class QueryVectorBaseT {
 public:
  enum class Kind : uint32_t { kCompressed = 102, kUncompressed = 103 };

  // How a ranked query marks the term that the vector stands for.
  enum class TermKind : int32_t { kExcluded = -1, kPlain = 0, kRequired = 1 };

  // What the dictionary says of a word's list. Ranking puts the counts over the whole index here.
  struct ListCounts {
    uint32_t entries = 0;
    uint32_t hits = 0;
    uint32_t records = 0;
  };

  QueryVectorBaseT(const QueryVectorBaseT&) = delete;
  QueryVectorBaseT& operator=(const QueryVectorBaseT&) = delete;
  virtual ~QueryVectorBaseT() = default;

  virtual bool NextHit() = 0;
  // Moves to the first hit at or after `target`. Lists differ in whether they may stay on a current
  // hit that is far enough already; AdvanceTo always does.
  virtual bool NextHit(RecWrdT target) = 0;
  virtual void Rewind() {}

  bool AdvanceTo(RecWrdT target) { return Place() >= target || NextHit(target); }
  // Moves to the first hit after the current record.
  bool SkipRecord() { return Record() != UINT32_MAX && NextHit({Record() + 1, 0}); }

  // An empty vector stands on the default hit.
  const HitRecT& Hit() const { return *current_; }
  RecWrdT Place() const { return current_->Place(); }
  uint32_t Record() const { return current_->record; }
  uint32_t Position() const { return current_->position; }

  Kind GetKind() const { return kind_; }
  uint32_t RecordCount() const { return recordCount_; }
  uint32_t HitCount() const { return hitCount_; }
  uint32_t EntryCount() const { return entryCount_; }

  // These compare the current hits, and both are true for equal ones.
  bool operator<(const QueryVectorBaseT& other) const { return Place() <= other.Place(); }
  bool operator>(const QueryVectorBaseT& other) const { return Place() >= other.Place(); }

  // Links `other` to the end of this vector's chain, and takes over its list counts.
  void LogicalAppend(QueryVectorBaseT& other) {
    (chainLast_ == nullptr ? chainFirst_ : chainLast_->chainFirst_) = &other;
    chainLast_ = &other;
    listCounts = other.listCounts;
  }

  int32_t memberIndex = 0;  // The vector's place in a phrase or a proximity list.
  TermKind termKind = TermKind::kPlain;
  ListCounts listCounts;

 protected:
  explicit QueryVectorBaseT(Kind kind) : kind_(kind) {}

  HitRecT hit_;
  const HitRecT* current_ = &hit_;
  uint32_t recordCount_ = 0;
  uint32_t hitCount_ = 0;
  uint32_t entryCount_ = 0;

 private:
  static constexpr uint32_t kSignature = 0xBB40E64D;

  [[maybe_unused]] uint32_t signature_ = kSignature;
  Kind kind_;
  QueryVectorBaseT* chainFirst_ = nullptr;
  QueryVectorBaseT* chainLast_ = nullptr;
};

using VectorPtr = std::unique_ptr<QueryVectorBaseT>;

// False for an empty vector, and for none.
inline bool HasHits(const QueryVectorBaseT* vector) {
  return vector != nullptr && vector->RecordCount() != 0;
}

}  // namespace zephrel
