// A kilobyte that is compressed twice over can inflate for hours, and MuPDF would read on. So the
// linker sends its calls for a decompressor here (see host/CMakeLists.txt), and each gets a limit.
// Beyond that a stream reads as damaged.

#pragma once

#include <cstddef>

namespace plenavo {

// Sets the limit of the decompressors that are opened while it lives. Those that MuPDF opens for
// itself, for fonts and tables of objects, have a fixed one.
class InflationLimit {
 public:
  explicit InflationLimit(size_t bytes);
  ~InflationLimit();
  InflationLimit(const InflationLimit&) = delete;
  InflationLimit& operator=(const InflationLimit&) = delete;

 private:
  size_t outer_;
};

}  // namespace plenavo
