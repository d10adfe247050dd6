#include <algorithm>

#include "engine/query/operators/query_processor.h"

namespace zephrel {
namespace {

enum class Alignment { kAligned, kAnchorMoved, kExhausted };

// Brings `member` to its place in the phrase that the anchor's hit would be part of. If it has no
// hit there, the anchor moves on to the next place that could suit both.
Alignment AdvanceToPhrasePosition(QueryVectorBaseT& member, QueryVectorBaseT& anchor) {
  const int64_t offset = member.memberIndex - anchor.memberIndex;
  const auto shifted = [](const QueryVectorBaseT& vector, int64_t by) {
    return RecWrdT{vector.Record(),
                   static_cast<uint32_t>(std::max<int64_t>(vector.Position() + by, 0))};
  };
  // No word has the position 0, so a phrase that would start before its record never aligns.
  const RecWrdT wanted = shifted(anchor, offset);
  if (!member.AdvanceTo(wanted)) return Alignment::kExhausted;
  if (member.Place() == wanted) return Alignment::kAligned;
  return anchor.NextHit(shifted(member, -offset)) ? Alignment::kAnchorMoved : Alignment::kExhausted;
}

}  // namespace

int PhraseSortCompare1(const QueryVectorBaseT* a, const QueryVectorBaseT* b) {
  const auto rank = [](const QueryVectorBaseT* list) {
    return list == nullptr ? int64_t{-1} : list->RecordCount();
  };
  return (rank(a) > rank(b)) - (rank(a) < rank(b));
}

RecWrdT QueryProcessorT::FindPhraseHighestPoint(std::span<QueryVectorBaseT* const> lists) {
  RecWrdT highest;
  for (const QueryVectorBaseT* list : lists) {
    if (list == nullptr || list->memberIndex == kExhaustedMember) continue;
    const uint32_t index = std::min(static_cast<uint32_t>(list->memberIndex), list->Position());
    highest = std::max(highest, RecWrdT{list->Record(), list->Position() - index});
  }
  highest.position = std::max(highest.position, static_cast<uint32_t>(lists.size()));
  return highest;
}

bool QueryProcessorT::CheckThatPhraseMayExist() const {
  return !Operands().empty() && std::ranges::all_of(Operands(), HasHits);
}

QueryVectorBaseT* QueryProcessorT::LoadPhraseArray() {
  int32_t index = 0;
  for (QueryVectorBaseT* member : Operands()) member->memberIndex = index++;
  return *std::ranges::min_element(Operands(), {}, &QueryVectorBaseT::RecordCount);
}

void QueryProcessorT::WriteMember(UncompressedQueryVectorT& out, const HitRecT& hit,
                                  RecWrdT& last) const {
  if (hit.Place() <= last) return;
  Write(out, {.record = hit.record, .position = hit.position, .count = hit.count});
  last = hit.Place();
}

// Moves the operands to the next occurrence of the phrase, if there is one.
bool QueryProcessorT::AlignPhrase(QueryVectorBaseT& anchor) {
  for (size_t i = 0; i < Operands().size();) {
    switch (AdvanceToPhrasePosition(*Operands()[i], anchor)) {
      case Alignment::kAligned: ++i; break;
      case Alignment::kAnchorMoved: i = 0; break;
      case Alignment::kExhausted: return false;
    }
  }
  return true;
}

ResultPtr QueryProcessorT::ProcessPhrase2() {
  if (!CheckThatPhraseMayExist()) return nullptr;
  if (Operands().size() == 1) return ProcessCopy();
  QueryVectorBaseT& anchor = *LoadPhraseArray();
  ResultPtr result = NewResult();
  for (RecWrdT last; AlignPhrase(anchor);) {
    for (const QueryVectorBaseT* member : Operands()) WriteMember(*result, member->Hit(), last);
    if (!anchor.NextHit()) break;
  }
  return Rewound(std::move(result));
}

ResultPtr QueryProcessorT::ProcessPhrase() {
  ResultPtr result = ProcessPhrase2();
  return result ? std::move(result) : NewResult();
}

}  // namespace zephrel
