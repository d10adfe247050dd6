#pragma once

#include <cstdint>
#include <string_view>

#include "engine/query/language/term_source.h"
#include "engine/query/reader/partition_reader.h"

namespace zephrel {

// Turns the terms of a query into the hits that one partition has for them. A term that stands for
// many keys is merged at once, without the records in `deleted`, which may be null.
class PartitionTerms final : public TermSource {
 public:
  PartitionTerms(PartitionReaderT& reader, const ZephrelRecordDeleterT* deleted)
      : reader_(reader), deleted_(deleted) {}

  VectorPtr TokentoVector(std::string_view term) override;
  VectorPtr ProcessRange(std::string_view low, std::string_view high, uint32_t maxKeys) override;
  VectorPtr KeyToVector(std::string_view key) override;

  bool HasPositions() const override { return reader_.Header().Mode() == ListMode::kWord; }
  QueryProcessorT NewProcessor() const override {
    return QueryProcessorT(deleted_, reader_.RecordBase());
  }

 private:
  static bool hasWildCard(std::string_view term);
  VectorPtr ProcessWildCard(std::string_view term);
  VectorPtr ProcessNumberSection(std::string_view section);
  VectorPtr NumberRangeSearch(std::string_view field, uint32_t low, uint32_t high);
  VectorPtr TokentoNumberVector(std::string_view field, uint32_t level, uint32_t start);

  PartitionReaderT& reader_;
  const ZephrelRecordDeleterT* deleted_;
};

}  // namespace zephrel
