#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "host/files/descriptor.h"

namespace plenavo {

// The results on standard output, and a line of progress on standard error.
class Terminal {
 public:
  // Takes standard output for itself, so that nothing a library prints gets among the results.
  Terminal();

  bool WantsColour() const { return wantsColour_; }

  // Adds a line end. Lines are held until Flush.
  void PrintLine(std::string_view line);
  void Flush();
  void CloseOutput();
  int OutputError() const { return outputError_; }  // An errno value, or 0.

  // Progress shows on a terminal only, once the work has taken a while, and not too often.
  bool IsProgressDue() const;
  void ShowProgress(std::string_view text);
  void HideProgress();

 private:
  Descriptor output_;
  std::string heldLines_;
  int outputError_ = 0;
  bool wantsColour_;
  bool wantsProgress_;
  bool isProgressShown_ = false;
  std::chrono::steady_clock::time_point nextProgress_;
};

}  // namespace plenavo
