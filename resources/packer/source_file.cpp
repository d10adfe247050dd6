/*
 * Reads a source whole and splits it into the lines that carry content, each with its place.
 */
#include "resources/packer/source_file.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace quelvix::packer {

std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream input(file, std::ios::binary);
  if (!input) throw std::runtime_error(file.string() + ": cannot be read");
  return {std::istreambuf_iterator<char>(input), {}};
}

std::vector<Line> ReadLines(const std::filesystem::path& file) {
  std::istringstream input(ReadBytes(file));
  std::vector<Line> lines;
  std::string text;
  // Skipped lines are numbered too, so a place matches what an editor shows.
  for (int number = 1; std::getline(input, text); ++number) {
    if (text.empty() || text.front() == '#') continue;
    lines.push_back({text, file.string() + ':' + std::to_string(number)});
  }
  return lines;
}

}  // namespace quelvix::packer
