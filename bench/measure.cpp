/*
 * Measures the time, memory and disk space that work takes, and sums up series of figures. The
 * memory figures come from what Linux reports on the process under /proc. Where they cannot be
 * had, NAN passes through the arithmetic and shows up in the result.
 */
#include "bench/measure.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace bench {
namespace {

double Now(clockid_t clock) {
  timespec time = {};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

double PeakMemory() {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word && word != "VmHWM:";) {
  }
  // Without a VmHWM line the stream has already failed, and the read leaves NAN in place.
  double kilobytes = NAN;
  status >> kilobytes;
  return kilobytes * 1024;
}

bool ResetPeakMemory() {
  constexpr int kResetPeak = 5;
  // The flush makes the write happen now, so that good() can tell whether the kernel took it.
  return (std::ofstream("/proc/self/clear_refs") << kResetPeak).flush().good();
}

}  // namespace

double Stopwatch::Seconds(const std::function<void()>& work) const {
  const double start = Now(clock);
  work();
  return Now(clock) - start;
}

// Sorts its own copy. Of five values both indices are 2, and of four they are 1 and 2, whose mean
// is taken. There must be at least one value.
double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return (values[(values.size() - 1) / 2] + values[values.size() / 2]) / 2;
}

// Adding logarithms avoids the overflow or underflow of a long product. The values must be above
// zero.
double GeometricMean(const std::vector<double>& values) {
  double sum = 0;
  for (const double value : values) sum += std::log(value);
  return std::exp(sum / static_cast<double>(values.size()));
}

double PeakMemoryRise(const std::function<void()>& work) {
  // Otherwise the work could reuse freed memory unseen.
  malloc_trim(0);
  const double before = ResetPeakMemory() ? PeakMemory() : NAN;
  work();
  return PeakMemory() - before;
}

WorkFolder::WorkFolder() : path_(std::filesystem::temp_directory_path() / "engine-bench-XXXXXX") {
  if (mkdtemp(path_.data()) == nullptr) throw std::runtime_error("cannot make " + path_);
  // Added only now, because mkdtemp needs the six X at the end.
  path_ += '/';
}

WorkFolder::~WorkFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

double WorkFolder::Bytes() const {
  uintmax_t bytes = 0;
  for (const auto& file : std::filesystem::directory_iterator(path_)) bytes += file.file_size();
  return static_cast<double>(bytes);
}

}  // namespace bench
