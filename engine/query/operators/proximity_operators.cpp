#include <algorithm>
#include <deque>
#include <vector>

#include "engine/query/operators/query_processor.h"

namespace zephrel {
namespace {

// True when `first` is at most `distance` positions before `last` in the same record.
bool WithinRange(uint32_t distance, RecWrdT first, RecWrdT last) {
  return first.record == last.record && first.position <= last.position &&
         last.position - first.position <= distance;
}

}  // namespace

// The two lists are merged. A hit is written when the other list's next hit is near it, and that
// one is then owed too.
ResultPtr QueryProcessorT::ProcessProximity(uint32_t distance) {
  if (!HasHits(Operand(0)) || !HasHits(Operand(1))) return nullptr;
  ResultPtr result = NewResult();
  const QueryVectorBaseT* owed = nullptr;
  while (true) {
    // On a shared place the first list leads.
    const bool secondLeads = Operand(1)->Place() < Operand(0)->Place();
    QueryVectorBaseT& earlier = *Operand(secondLeads ? 1 : 0);
    QueryVectorBaseT& later = *Operand(secondLeads ? 0 : 1);
    const RecWrdT place = earlier.Place();
    const bool near = WithinRange(distance, place, later.Place());
    if (near || owed == &earlier) {
      Write(*result, earlier.Hit());
      owed = near ? &later : nullptr;
    }
    if (earlier.NextHit()) continue;

    for (bool more = true; more && WithinRange(distance, place, later.Place());) {
      Write(*result, later.Hit());
      more = later.NextHit();
    }
    return Rewound(std::move(result));
  }
}

// The window ends at the highest hit of any list, and the others catch up with it. If one of them
// overshoots, the window moves there. Once all are inside, the rest of the record is swept.
ResultPtr QueryProcessorT::ProxList(uint32_t window) {
  if (!CheckThatPhraseMayExist()) return nullptr;
  LoadPhraseArray();
  ResultPtr result = NewResult();
  RecWrdT end = GetSmallest()->Place();
  end.position += window;
  for (Nearness nearness; (nearness = NearEnough(window, end)) != Nearness::kExhausted;) {
    if (nearness == Nearness::kInside && !OutputNearHits(*result, window)) break;
    end = GetHighestVector()->Place();
  }
  return Rewound(std::move(result));
}

// Brings every list up to the start of the window. A window at the start of a record is widened to
// its full size.
QueryProcessorT::Nearness QueryProcessorT::NearEnough(uint32_t window, RecWrdT& end) {
  end.position = std::max(end.position, window);
  const RecWrdT start = {end.record, end.position - window};
  for (QueryVectorBaseT* member : Operands()) {
    if (!member->AdvanceTo(start)) return Nearness::kExhausted;
    if (member->Place() > end) return Nearness::kOutside;
  }
  return Nearness::kInside;
}

// A hit waits while it is within reach of the newest one, and is written as soon as the window that
// ends at the newest hit holds every list. A run of one list's hits therefore never carries a
// window beyond the place where the lists met.
bool QueryProcessorT::OutputNearHits(UncompressedQueryVectorT& out, uint32_t window) {
  const uint32_t record = GetSmallest()->Record();
  // For each list, one more than the position of its latest hit in the record, or 0.
  std::vector<uint64_t> reached(Operands().size());
  std::deque<HitRecT> waiting;
  bool complete = true;
  RecWrdT last;
  for (QueryVectorBaseT* smallest;
       (smallest = GetSmallest()) != nullptr && smallest->Record() == record;) {
    const HitRecT& hit = smallest->Hit();
    const uint32_t start = hit.position - std::min(hit.position, window);
    while (!waiting.empty() && waiting.front().position < start) waiting.pop_front();
    waiting.push_back(hit);
    reached[smallest->memberIndex] = uint64_t{hit.position} + 1;
    if (std::ranges::all_of(reached, [start](uint64_t after) { return after > start; })) {
      for (const HitRecT& near : waiting) WriteMember(out, near, last);
      waiting.clear();
    }
    if (!smallest->NextHit()) {
      smallest->memberIndex = kExhaustedMember;
      complete = false;
    }
  }
  return complete;
}

QueryVectorBaseT* QueryProcessorT::GetSmallest() const {
  QueryVectorBaseT* smallest = nullptr;
  for (QueryVectorBaseT* member : Operands()) {
    if (member->memberIndex == kExhaustedMember) continue;
    if (smallest == nullptr || member->Place() < smallest->Place()) smallest = member;
  }
  return smallest;
}

QueryVectorBaseT* QueryProcessorT::GetHighestVector() const {
  return *std::max_element(Operands().begin(), Operands().end(),
                           [](auto* a, auto* b) { return a->Place() < b->Place(); });
}

}  // namespace zephrel
