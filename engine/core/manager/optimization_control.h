#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/base/status.h"
#include "engine/core/io/temporary_file.h"
#include "engine/core/manager/open_index.h"
#include "engine/core/manager/optimization_bounds.h"

namespace zephrel {

// Chooses a span of an index's partitions, has the optimiser merge it, and puts the result in the
// span's place. The index changes only in that last step, and then all at once.
class OptimizationControl {
 public:
  explicit OptimizationControl(OpenIndex& index) : index_(index) {}

  // True when the span that would be chosen has several partitions, or deleted records.
  bool IndexNeedsLittleOptimization() const { return NeedsOptimization(false); }
  bool IndexNeedsBigOptimization() const { return NeedsOptimization(true); }

  // Both do nothing to an index of fewer than two partitions. In a single-file index the span
  // reaches to the last partition. The status is kIxNothingLeft when all its records are deleted.
  void PerformOptimization(bool big, Status status);
  void Optimize(uint32_t count, Status status);

  // Does nothing when no span has been merged. The result is dropped, with kIxGeneralError, when
  // records of the span have been deleted or brought back since.
  void EndOptimization(const std::string& path, bool deleteOld);

 private:
  struct MergedSpan {
    uint32_t first;
    uint32_t count;
    uint32_t firstRecord;
    uint32_t lastRecord;
    std::vector<uint32_t> droppedRecords;
    TemporaryFile file;  // Null when nothing is left.
  };

  bool NeedsOptimization(bool big) const;
  bool Prepare();
  std::vector<PartitionFacts> Facts() const;
  void Merge(uint32_t first, uint32_t count, Status status);
  std::vector<uint32_t> DeletedRecordsOf(const MergedSpan& span) const;
  void ReplaceInMainFile(const MergedSpan& span, const ZephrelRecordDeleterT& deleted);
  std::vector<std::string> ReplacePartitions(const MergedSpan& span, const std::string& path,
                                             const ZephrelRecordDeleterT& deleted);

  OpenIndex& index_;
  std::optional<MergedSpan> merged_;
};

}  // namespace zephrel
