#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// A fuzz target is one source file that defines gTarget. The build makes a program of it, which is
// a libFuzzer fuzzer under QUELVIX_FUZZ, and otherwise a test that replays the target's seeds and
// the files in fuzz/findings/<its name>/.

namespace fuzz {

struct Target {
  // Must return, in good time and without a sanitizer's complaint, whatever the input.
  void (*run)(const std::string& input);
  // Valid inputs to start from.
  std::vector<std::string> (*seeds)();
  // For a format of offsets and padding, which inserting or removing a byte only ever destroys.
  bool mutateInPlace = false;
};

extern const Target gTarget;

// Makes a finding of a broken promise.
inline void Expect(bool holds, const char* promise) {
  if (holds) return;
  std::fprintf(stderr, "Broken: %s\n", promise);
  std::abort();
}

}  // namespace fuzz
