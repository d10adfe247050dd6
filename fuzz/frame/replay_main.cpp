// Runs a target on its seeds, and on the files that are named.

#include <fstream>
#include <iterator>

#include "fuzz/frame/target.h"

int main(int argc, char** argv) {
  for (const std::string& seed : fuzz::gTarget.seeds()) fuzz::gTarget.run(seed);
  for (int i = 1; i < argc; ++i) {
    std::fprintf(stderr, "%s\n", argv[i]);
    std::ifstream file(argv[i], std::ios::binary);
    fuzz::Expect(file.is_open(), "the file can be read");
    fuzz::gTarget.run(std::string(std::istreambuf_iterator<char>(file), {}));
  }
}
