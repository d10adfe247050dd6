#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/manager/main_file.h"

namespace zephrel {

// The table of a distributed index that names its partition files. A file's path is the base
// directory followed by its name.
class PartitionLocations {
 public:
  // The directory may change while this object lives.
  PartitionLocations(MainFile& mainFile, const std::string& baseDirectory)
      : mainFile_(mainFile), baseDirectory_(baseDirectory) {}

  // Both throw kIxCannotOpen for what leads out of the base directory. A relative path that does
  // not begin with that directory is a name already.
  std::string PathOf(const std::string& name) const;
  std::string NameOf(const std::string& path) const;

  std::string ReadName(uint32_t partition);
  std::vector<std::string> ReadNames();

  // The name filled up to a record. It throws kIxBadKeyLength when the name does not fit.
  std::string RecordOf(std::string name) const;

  void WritePartitionLocation(uint32_t partition, const std::string& name);

  // Answers the number of the partition, or throws kIxPartitionNotFound.
  uint32_t ChangePartitionLocation(const std::string& newName, const std::string& oldName);

 private:
  uint32_t RecordSize() const { return LocationRecordSize(mainFile_.Header().format); }
  uint32_t OffsetOf(uint32_t partition) const {
    return mainFile_.EndOfHeaders() + partition * RecordSize();
  }

  MainFile& mainFile_;
  const std::string& baseDirectory_;
};

}  // namespace zephrel
