/*
 * Builds, walks, counts and combines hit vectors that callers hold as opaque handles. FromHandle
 * checks the kind of a handle, Guard turns a thrown error into a status, and ToHandle gives a new
 * vector to the caller, who frees it with ixDeleteResultVector. The cursor lives in the vector
 * itself, so the walking calls on one handle share a single position. Weights cross the interface
 * as the bits of a float in a uint32_t.
 */
#include <algorithm>
#include <bit>

#include "engine/core/api/guard.h"
#include "engine/core/api/vector_handle.h"
#include "engine/query/operators/query_processor.h"
#include "engine/zephrel.h"

using zephrel::FromHandle;
using zephrel::Guard;
using zephrel::QueryProcessorT;
using zephrel::ToHandle;
using Vector = zephrel::UncompressedQueryVectorT;

namespace {

// The frame of the calls that give a hit. `move` answers false at the end of the vector. A vector
// without hits, like none, is always at its end, even for the call that does not move: its zeros
// are no hit, for records are numbered from 1.
template <typename Move>
void GiveHit(QueryVectorBaseT* handle, uint32_t* record, uint32_t* position, uint32_t* fourth,
             uint32_t* weightBits, int32_t* status, Move move) {
  // Null stands both for a vector without hits and for a call that failed inside Guard; either way
  // the outputs below become zeros.
  const zephrel::HitRecT* const hit = Guard(status, [&]() -> const zephrel::HitRecT* {
    Vector* const vector = FromHandle(handle);
    if (!HasHits(vector)) {
      *status = kIxEndOfVector;
      return nullptr;
    }
    // When the move fails, the outputs are still filled from the hit at the cursor, so a caller
    // must look at the status to know that the walk is over. The backward calls report the start
    // of the vector with this same code.
    if (!move(*vector)) *status = kIxEndOfVector;
    return &vector->Hit();
  });
  const zephrel::HitRecT given = hit != nullptr ? *hit : zephrel::HitRecT{.weight = 0, .count = 0};
  *record = given.record;
  *position = given.position;
  *fourth = given.count;
  *weightBits = std::bit_cast<uint32_t>(given.weight);
}

// Loads a first and b second, then runs the method that operation points to. The operands are only
// borrowed: the caller still owns a and b, and also the result, which may be null.
QueryVectorBaseT* Combine(QueryVectorBaseT* a, QueryVectorBaseT* b, int32_t* status,
                          zephrel::ResultPtr (QueryProcessorT::*operation)()) {
  return Guard(status, [&] {
    // Each operand needs a cursor of its own.
    Vector copy;
    if (a == b) copy.Append(FromHandle(b), 0);
    zephrel::QueryVectorBaseT* const operands[] = {FromHandle(a), a == b ? &copy : FromHandle(b)};
    return ToHandle((QueryProcessorT().Load(operands).*operation)());
  });
}

}  // namespace

QueryVectorBaseT* ixCreateResultVector(int32_t* status) {
  return Guard(status,
               [] { return ToHandle(std::make_unique<Vector>(zephrel::kCallerVectorSize)); });
}

void ixDeleteResultVector(QueryVectorBaseT* vector, int32_t* status) {
  // Deleting null does nothing. A handle of another kind throws in FromHandle before the delete,
  // so it is not freed.
  Guard(status, [&] { delete FromHandle(vector); });
}

void ixVectorAddHit(QueryVectorBaseT* vector, uint32_t record, uint32_t position,
                    uint32_t weightBits, int32_t* status) {
  Guard(status, [&] {
    // The reading calls treat null as an empty vector, but a hit needs a place to go, so null ends
    // in kIxCorrupt here.
    zephrel::Require(vector != nullptr, kIxCorrupt);
    // The bits 0x3F800000, for example, become the weight 1.0.
    FromHandle(vector)->AddInstance({record, position, std::bit_cast<float>(weightBits)});
  });
}

void ixVectorRewind(QueryVectorBaseT* vector, int32_t* status) {
  Guard(status, [&] {
    if (vector != nullptr) FromHandle(vector)->Rewind();
  });
}

void ixVectorCurrentHit(QueryVectorBaseT* vector, uint32_t* record, uint32_t* position,
                        uint32_t* fourth, uint32_t* weightBits, int32_t* status) {
  GiveHit(vector, record, position, fourth, weightBits, status, [](Vector&) { return true; });
}

void ixVectorNextHit(QueryVectorBaseT* vector, uint32_t* record, uint32_t* position,
                     uint32_t* fourth, uint32_t* weightBits, int32_t* status) {
  GiveHit(vector, record, position, fourth, weightBits, status,
          [](Vector& hits) { return hits.NextHit(); });
}

void ixVectorNextRecord(QueryVectorBaseT* vector, uint32_t* record, uint32_t* position,
                        uint32_t* fourth, uint32_t* weightBits, int32_t* status) {
  GiveHit(vector, record, position, fourth, weightBits, status,
          [](Vector& hits) { return hits.NextRecord(); });
}

void ixVectorPreviousHit(QueryVectorBaseT* vector, uint32_t* record, uint32_t* position,
                         uint32_t* fourth, uint32_t* weightBits, int32_t* status) {
  GiveHit(vector, record, position, fourth, weightBits, status,
          [](Vector& hits) { return hits.PreviousHit(); });
}

void ixVectorPreviousRecord(QueryVectorBaseT* vector, uint32_t* record, uint32_t* position,
                            uint32_t* fourth, uint32_t* weightBits, int32_t* status) {
  GiveHit(vector, record, position, fourth, weightBits, status,
          [](Vector& hits) { return hits.PreviousRecord(); });
}

// The counts are zeroed before Guard, so a null handle leaves zeros. A ranked vector with 10
// entries gives 10 for all three. Any other gives records and hits apart, and count is the larger:
// 3 records with 7 hits give a count of 7.
void ixNumHits(QueryVectorBaseT* vector, uint32_t* count, uint32_t* records, uint32_t* hits,
               int32_t* status) {
  *count = *records = *hits = 0;
  Guard(status, [&] {
    const Vector* const list = FromHandle(vector);
    if (list == nullptr) return;
    *records = list->IsRanked() ? list->EntryCount() : list->RecordCount();
    *hits = list->IsRanked() ? list->EntryCount() : list->HitCount();
    *count = std::max(*records, *hits);
  });
}

QueryVectorBaseT* ixVectorAnd(QueryVectorBaseT* a, QueryVectorBaseT* b, int32_t* status) {
  return Combine(a, b, status, &QueryProcessorT::ProcessNonFuzzyAnd);
}

QueryVectorBaseT* ixVectorOr(QueryVectorBaseT* a, QueryVectorBaseT* b, int32_t* status) {
  return Combine(a, b, status, &QueryProcessorT::ProcessOr);
}

QueryVectorBaseT* ixVectorNot(QueryVectorBaseT* a, QueryVectorBaseT* b, int32_t* status) {
  return Combine(a, b, status, &QueryProcessorT::ProcessNot);
}
