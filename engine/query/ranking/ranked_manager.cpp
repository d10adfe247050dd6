/*
 * Answers a ranked query: it splits the text into signed hex terms, scores the records that hold
 * them and returns the best as a ranked vector. ParseQuery drives the work. It first counts the
 * terms over all partitions, because the weights need figures for the whole index, and then takes
 * one partition at a time, putting its term vectors on heap_ and scoring record after record.
 * scored_ and sumOfSquares_ run on across the partitions, the first to stop at limit_ and the
 * second to normalise the scores in SortVector.
 */
#include "engine/query/ranking/ranked_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/query/ranking/term_weight.h"

namespace zephrel {
namespace {

using TermKind = QueryVectorBaseT::TermKind;

constexpr uint32_t kMinLimit = 2;
constexpr double kLeastScore = 0.001;
// A normalised score of 1 is this many times the root mean square of all scores.
constexpr double kNormalizerFactor = 1.3;
// The weight of a record that the per-record table does not have, as of one without words.
constexpr RecordWeight kUnlistedRecord = {.weight = 1.0F};

void SkipBlanks(std::string_view& text) {
  // Text of blanks alone gives npos, which min turns into the whole length.
  text.remove_prefix(std::min(text.size(), text.find_first_not_of(" \t")));
}

bool TakeSign(std::string_view& text, char sign) {
  if (!text.starts_with(sign)) return false;
  text.remove_prefix(1);
  return true;
}

}  // namespace

RankedManagerT::RankedManagerT(PartitionReaders partitions, const ZephrelRecordDeleterT& deleted,
                               std::string_view text, QueryVectorBaseT* restriction,
                               RelevanceMode mode, uint32_t limit)
    : partitions_(partitions),
      deleted_(deleted),
      text_(text),
      restriction_(restriction),
      mode_(mode),
      limit_(std::max(limit, kMinLimit)),
      best_(limit_) {
  for (const auto& partition : partitions) indexRecords_ += partition->RecordCount();
}

ResultPtr RankedManagerT::ParseQuery() {
  while (const std::optional<Term> term = GetToken()) terms_.push_back(*term);
  termCounts_.SetCacheSize(terms_.size());
  for (const Term& term : terms_) CountTerm(term);

  if (restriction_ != nullptr) restriction_->Rewind();
  for (const auto& partition : partitions_) {
    PutTokensonHeap(*partition);
    AddtoResults(*partition);
    heap_.FreeAllVectors();
    if (scored_ >= limit_) break;
  }
  return SortVector();
}

std::optional<RankedManagerT::Term> RankedManagerT::GetToken() {
  SkipBlanks(text_);
  if (text_.empty()) return std::nullopt;
  TermKind kind = TermKind::kPlain;
  if (TakeSign(text_, '+')) kind = TermKind::kRequired;
  // A term that starts with +- ends up excluded, since the second test overrides the first.
  if (TakeSign(text_, '-')) kind = TermKind::kExcluded;
  SkipBlanks(text_);
  const size_t length = MeasureHexTerm(text_);
  Require(length != kMalformedTerm, kIxTermNotHex);
  const Term term = {text_.substr(0, length), kind};
  text_.remove_prefix(length);
  return term;
}

void RankedManagerT::CountTerm(const Term& term) {
  // A term that the query repeats is counted once, or its counts would double.
  if (term.kind == TermKind::kExcluded || termCounts_.GetWordCount(term.text).records != 0) return;
  for (const auto& partition : partitions_) {
    const VectorPtr vector = partition->TokentoVector(term.text);
    termCounts_.AddWordCount(term.text, {vector->RecordCount(), vector->HitCount()});
  }
}

void RankedManagerT::PutTokensonHeap(PartitionReaderT& partition) {
  for (const Term& term : terms_) {
    VectorPtr vector = partition.TokentoVector(term.text);
    const WordCountCacheT::Counts counts = termCounts_.GetWordCount(term.text);
    vector->termKind = term.kind;
    vector->listCounts.records = counts.records;
    vector->listCounts.hits = counts.hits;
    heap_.AddTerm(std::move(vector));
  }
}

void RankedManagerT::AddtoResults(const PartitionReaderT& partition) {
  const std::unique_ptr<IndexDecompressorT> table = partition.GetTermCounts();
  std::vector<QueryVectorBaseT*> terms;
  while (heap_.HasCandidates() && scored_ < limit_) {
    const uint32_t record = heap_.TakeSmallestRecord(terms);
    RankedRecList candidate = {.record = partition.RecordBase() + record};
    if (deleted_.IsRecordDeleted(candidate.record) || !heap_.Admits(record, terms)) {
      // TakeSmallestRecord took these vectors off the heap, so both ways through the loop have to
      // put them back. The scoring way does it in CalcWeight.
      for (QueryVectorBaseT* term : terms) heap_.PutBack(*term, term->SkipRecord());
      continue;
    }
    const float weight = table->NextDocWeight(record).value_or(kUnlistedRecord).weight;
    for (QueryVectorBaseT* term : terms) candidate.score += CalcWeight(*term, weight);
    // Counts records that AddElement turns down as well, so a restriction does not lengthen the
    // search.
    ++scored_;
    sumOfSquares_ += double{candidate.score} * candidate.score;
    AddElement(candidate);
  }
}

float RankedManagerT::CalcWeight(QueryVectorBaseT& term, float recordWeight) {
  uint32_t frequency = 0;
  bool hasMore = true;
  // Hits in records 7, 7, 7 and 9 give a frequency of 3 and leave the vector on 9. hasMore is
  // tested first, so the record of a finished vector is not read.
  for (const uint32_t record = term.Record(); hasMore && term.Record() == record; ++frequency) {
    hasMore = term.NextHit();
  }
  heap_.PutBack(term, hasMore);
  return TermWeight(mode_, {frequency, recordWeight, term.listCounts.records, indexRecords_});
}

void RankedManagerT::AddElement(const RankedRecList& candidate) {
  const bool allowed = restriction_ == nullptr || (AddVElement({.record = candidate.record}) &&
                                                   restriction_->Record() == candidate.record);
  if (allowed && candidate.score > kLeastScore) best_.InsertIntoHeap(candidate);
}

bool RankedManagerT::AddVElement(const TermInstanceT& hit) {
  return restriction_->AdvanceTo({hit.record, 0});
}

ResultPtr RankedManagerT::SortVector() {
  auto result = std::make_unique<UncompressedQueryVectorT>();
  result->SetRankedVectorFlag();
  // Two scored records whose squares add up to 32 have a root mean square of 4 and a norm of 5.2,
  // so a score of 2.6 becomes 0.5 and anything from 5.2 up becomes 1. Without scored records the
  // divisor is 1.
  const double norm = kNormalizerFactor * std::sqrt(sumOfSquares_ / std::max(scored_, 1U));
  for (const RankedRecList& entry : best_.TakeSorted()) {
    const float weight =
        normalize_ ? static_cast<float>(std::min(entry.score / norm, 1.0)) : entry.score;
    result->AddInstance({.record = entry.record, .position = 1, .weight = weight});
  }
  result->Rewind();
  return result;
}

}  // namespace zephrel
