#pragma once

#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace bench {

// Measures by the wall clock, or by the processor time of the process where others are at work too.
struct Stopwatch {
  clockid_t clock = CLOCK_MONOTONIC;

  double Seconds(const std::function<void()>& work) const;
};

double Median(std::vector<double> values);
double GeometricMean(const std::vector<double>& values);

// By how many bytes the resident memory of the process rose at its highest during the work.
double PeakMemoryRise(const std::function<void()>& work);

// A temporary folder that lasts as long as this object.
class WorkFolder {
 public:
  WorkFolder();
  ~WorkFolder();
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;

  // With its final separator.
  const std::string& Path() const { return path_; }
  double Bytes() const;

 private:
  std::string path_;
};

}  // namespace bench
