// What libFuzzer calls. With --write-seeds FOLDER the program only saves the target's seeds.

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <random>
#include <string_view>

#include "fuzz/frame/target.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  if (*argc != 3 || (*argv)[1] != std::string_view("--write-seeds")) return 0;
  int number = 0;
  for (const std::string& seed : fuzz::gTarget.seeds()) {
    std::ofstream((*argv)[2] + ("/seed-" + std::to_string(++number)), std::ios::binary) << seed;
  }
  std::exit(EXIT_SUCCESS);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::gTarget.run(std::string(data, data + size));
  return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,
                                          unsigned seed) {
  constexpr size_t kWindow = 16;
  constexpr unsigned kOneFreeMutationIn = 32;
  std::minstd_rand random(seed);
  if (!fuzz::gTarget.mutateInPlace || size < kWindow || random() % kOneFreeMutationIn == 0) {
    return LLVMFuzzerMutate(data, size, maxSize);
  }
  // Most of the padding is zeros, so the window is put where there is something else.
  size_t at = random() % size;
  for (size_t tries = 0; data[at] == 0 && tries < size; ++tries) at = random() % size;
  const size_t length = 1 + random() % kWindow;
  const size_t start = std::min(at - std::min<size_t>(at, random() % length), size - length);
  LLVMFuzzerMutate(data + start, length, length);
  return size;
}
