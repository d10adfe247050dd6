/*
 * Two printing aids: one echoes a key, the other opens the log, adds seven numbers and closes it
 * again on each call.
 */
#include "engine/build/compressor/measurements.h"

#include <atomic>
#include <cstdio>
#include <string>

namespace zephrel {
namespace {

constexpr char kLogName[] = "wcomp.log";
constexpr char kSeekErrorSource[] = "wcomp";
constexpr int kSeekErrorLine = 89;

std::atomic<unsigned> gLogCalls = 0;

}  // namespace

void PrintPString(std::string_view key) { std::printf("\n%s", std::string(key).c_str()); }

void logmeasurements(int a, int b, int c, int d, int e, int f, int g) {
  // The atomic increment gives the value 0 to a single caller, so two threads cannot both truncate
  // the log.
  std::FILE* log = std::fopen(kLogName, gLogCalls++ == 0 ? "wt+" : "at+");
  if (!log) return;
  if (std::fseek(log, 0, SEEK_END) != 0) {
    std::printf("Error Seeking: %s:%d", kSeekErrorSource, kSeekErrorLine);
  }
  std::fprintf(log, "\n%d:%d:%d %d,%d %d,%d", a, b, c, d, e, f, g);
  std::fclose(log);
}

}  // namespace zephrel
