#pragma once

#include <span>

#include "host/api/files.h"

// A stream raises for the direction that it does not override.
struct HXStmRec {
  virtual ~HXStmRec() = default;

  // Answers 0 only at the end.
  virtual size_t Read(std::span<char> buffer);
  virtual size_t Write(std::span<const char> bytes);
};

namespace plenavo {

void ProvideStreamCalls();

}  // namespace plenavo
