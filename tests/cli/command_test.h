/*
 * Gives the command tests a fixture that works in its own folder, a shorthand for running a
 * search, and a way to compare output line by line.
 */
#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/harness/host_test.h"
#include "tests/harness/process.h"
#include "tests/harness/test_pdf.h"

namespace harness {

using Arguments = std::vector<std::string>;

// A final newline adds no empty line, and empty text gives no lines.
inline std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

inline Outcome Search(Arguments arguments) {
  arguments.insert(arguments.begin(), "search");
  return RunPlenavo(std::move(arguments));
}

// Runs in the test's folder, so that files go by their bare names.
template <typename Fixture = FolderTest>
class CommandTest : public Fixture {
 protected:
  CommandTest() { std::filesystem::current_path(this->PathOf("")); }
};

}  // namespace harness
