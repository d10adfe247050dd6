/*
 * Translates between the paths of partition files and the zero-filled records of fixed size that
 * name them in the main file. The records follow the headers in partition order, so a partition's
 * number and the header's format are enough to find its record.
 */
#include "engine/core/manager/partition_locations.h"

#include <algorithm>

#include "engine/core/base/status_error.h"
#include "engine/zephrel.h"

namespace zephrel {

std::string PartitionLocations::PathOf(const std::string& name) const {
  // The added slashes let one search find a ".." at the start, in the middle or at the end: "../x"
  // and "a/.." match, but "a..b" does not.
  const bool leadsOut = ("/" + name + "/").find("/../") != std::string::npos;
  Require(baseDirectory_.empty() || !leadsOut, kIxCannotOpen);
  return baseDirectory_ + name;
}

std::string PartitionLocations::NameOf(const std::string& path) const {
  // With the base directory "data/", the path "data/p1" becomes "p1".
  if (path.starts_with(baseDirectory_)) return path.substr(baseDirectory_.size());
  Require(!path.starts_with('/'), kIxCannotOpen);
  return path;
}

std::string PartitionLocations::ReadName(uint32_t partition) {
  std::vector<uint8_t> record(RecordSize());
  Require(mainFile_.File().ReadAt(OffsetOf(partition), record) == record.size(), kIxReadError);
  // RecordOf leaves room for at least one zero byte, so a record without one was not written by
  // it.
  const auto end = std::ranges::find(record, 0);
  Require(end != record.end(), kIxCorrupt);
  return {record.begin(), end};
}

std::vector<std::string> PartitionLocations::ReadNames() {
  std::vector<std::string> names(mainFile_.Header().partitionCount);
  for (uint32_t i = 0; i < names.size(); ++i) names[i] = ReadName(i);
  return names;
}

std::string PartitionLocations::RecordOf(std::string name) const {
  // A name that does not fit is an error, also for a move, which would otherwise seem done while
  // the record still names the old file.
  Require(name.size() < RecordSize(), kIxBadKeyLength);
  name.resize(RecordSize());
  return name;
}

void PartitionLocations::WritePartitionLocation(uint32_t partition, const std::string& name) {
  mainFile_.RequireWritable();
  Require(partition < mainFile_.Header().partitionCount, kIxPartitionNotFound);
  FileClassT table(mainFile_.File(), RecordSize());
  Require(table.Seek(OffsetOf(partition)), kIxSeekError);
  Require(table.Write(AsBytes(RecordOf(name))) && table.Flush(), kIxWriteError);
}

uint32_t PartitionLocations::ChangePartitionLocation(const std::string& newName,
                                                     const std::string& oldName) {
  const std::vector<std::string> names = ReadNames();
  // An unknown name gives a number equal to the partition count, which WritePartitionLocation
  // refuses. If several partitions have the old name, the first one is changed.
  const auto partition = static_cast<uint32_t>(std::ranges::find(names, oldName) - names.begin());
  WritePartitionLocation(partition, newName);
  return partition;
}

}  // namespace zephrel
