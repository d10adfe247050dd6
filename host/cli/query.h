// The command line's options as the plug-in's query record.

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/cli/commands.h"
#include "host/cli/criteria.h"

namespace plenavo {

class Query {
 public:
  // Throws std::invalid_argument with a line that says what is wrong. Needs the plug-in.
  explicit Query(const SearchOptions& options);

  HXText Words() const { return words_.get(); }
  int32_t MaxDocuments() const { return record_.maxDocs; }

  // These records have no callbacks yet, and point into this object.
  _t_SrchQueryDataPriv ForDocuments() const;
  const _t_SrchQueryDataPriv& ForIndexes() const { return record_; }

  bool HasCriterion(SearchCriteriaType kind) const;

  // Remarks on the options that have no effect: in any search, in a search of PDF files, and in a
  // search of index files.
  std::vector<std::string> IgnoredAnywhere() const;
  std::vector<std::string> IgnoredInDocuments() const;
  std::vector<std::string> IgnoredInIndexes() const;

 private:
  const SearchOptions& options_;
  std::unique_ptr<HXTextRec> words_;
  std::vector<Criterion> criteria_;
  std::vector<_t_SearchCriteria> criterionRecords_;  // Those for index files alone come last.
  _t_SrchQueryDataPriv record_{};
};

}  // namespace plenavo
