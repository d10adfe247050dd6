// For tests that drive the real plenavo from outside.

#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/harness/host_test.h"
#include "tests/harness/process.h"
#include "tests/harness/test_pdf.h"

namespace quelvix {

namespace fs = std::filesystem;

class CommandTest : public harness::FolderTest {
 protected:
  // The pages of a long document, each with many words. "needle" is on the 3rd and on the last.
  static std::vector<std::string> ManyPages(size_t count) {
    std::vector<std::string> pages(count);
    for (size_t word = 0; word < 200 * count; ++word) {
      pages[word % count] += "w" + std::to_string(word) + (word / count % 10 == 9 ? "\n" : " ");
    }
    pages[2] += "needle";
    pages.back() += "needle";
    return pages;
  }

  // Searches with --json, and answers each page with hits as "PAGE SOURCE".
  static std::vector<std::string> Find(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"search", "--json"});
    const harness::Outcome outcome = harness::RunPlenavo(arguments);
    EXPECT_EQ(outcome.err, "");

    std::vector<std::string> found;
    std::istringstream lines(outcome.out);
    for (std::string line; std::getline(lines, line);) {
      found.push_back(ValueOf(line, "page") + ' ' + ValueOf(line, "source"));
    }
    EXPECT_EQ(outcome.status, found.empty() ? 1 : 0);
    return found;
  }

  static fs::path Embedded(const fs::path& pdf) {
    const harness::Outcome outcome = harness::RunPlenavo({"embed", pdf});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    return pdf;
  }

  std::vector<std::string> CacheContents() const { return harness::ListTree(cache_); }

  const fs::path cache_ = PathOf("cache/plenavo/Search");

 private:
  static std::string ValueOf(const std::string& json, const std::string& key) {
    const size_t start =
        json.find_first_not_of("\": ", json.find('"' + key + '"') + key.size() + 1);
    return json.substr(start, json.find_first_of("\",}", start) - start);
  }
};

}  // namespace quelvix
