#include <optional>

#include "engine/query/operators/query_processor.h"

namespace zephrel {
namespace {

// One occurrence of a field: its first place and its last.
struct Occurrence {
  RecWrdT first;
  RecWrdT last;
};

// Reads a field's list, in which a hit opens each occurrence and the next one closes it. An
// occurrence that is not closed within its record runs to the record's end.
class OccurrenceReader {
 public:
  explicit OccurrenceReader(QueryVectorBaseT* field) : field_(field), more_(HasHits(field)) {}

  // The next occurrence that does not end before `point`.
  std::optional<Occurrence> AdvanceFieldToPosition(RecWrdT point) {
    // Hits pair off from the start of their record, so no more than whole records can be skipped.
    more_ = more_ && field_->AdvanceTo({point.record, 0});
    while (more_) {
      const Occurrence occurrence = Next();
      if (occurrence.last >= point) return occurrence;
    }
    return std::nullopt;
  }

 private:
  Occurrence Next() {
    Occurrence occurrence = {field_->Place(), {field_->Record(), UINT32_MAX}};
    more_ = field_->NextHit();
    if (more_ && field_->Record() == occurrence.first.record) {
      occurrence.last.position = field_->Position() - 1;
      more_ = field_->NextHit();
    }
    return occurrence;
  }

  QueryVectorBaseT* field_;
  bool more_;
};

}  // namespace

ResultPtr QueryProcessorT::ProcessFieldMember() {
  QueryVectorBaseT* const term[] = {Operand(0)};
  QueryVectorBaseT* const field = Operand(1);
  return Load(term).ProcessFieldAnd(field, 0, false);
}

ResultPtr QueryProcessorT::ProcessFieldAnd(QueryVectorBaseT* field, uint32_t fuzzy,
                                           bool anyMember) {
  const size_t count = Operands().size();
  const size_t required = anyMember ? 1 : count - (fuzzy > count ? 0 : fuzzy);
  ResultPtr result = NewResult();
  OccurrenceReader reader(field);
  while (const QueryVectorBaseT* smallest = GetSmallestVector()) {
    const std::optional<Occurrence> occurrence = reader.AdvanceFieldToPosition(smallest->Place());
    if (!occurrence) break;
    AdvanceAllVectorsToPoint(occurrence->first);
    OutputMatchingFieldHits(*result, occurrence->last, required);
  }
  return Rewound(std::move(result));
}

}  // namespace zephrel
