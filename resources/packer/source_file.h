#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace quelvix::packer {

// A line of a source that is neither empty nor a comment.
struct Line {
  std::string text;
  std::string place;  // "file:number", for messages.

  [[noreturn]] void Refuse(const std::string& why) const {
    throw std::runtime_error(place + ": " + why);
  }
};

// Both throw when the file cannot be read.
std::string ReadBytes(const std::filesystem::path& file);
std::vector<Line> ReadLines(const std::filesystem::path& file);

}  // namespace quelvix::packer
