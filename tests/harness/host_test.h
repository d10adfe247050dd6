// The fixture of every test that needs the host. Each test has a process and a folder of its own.

#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/viewer/alerts.h"
#include "host/viewer/application.h"

namespace harness {

// A fresh folder that is removed after the test. The preferences, the cache and the temporary
// files of this process and of its children go to "config", "cache" and "tmp" inside it.
class FolderTest : public testing::Test {
 protected:
  FolderTest();
  ~FolderTest() override;

  std::filesystem::path PathOf(std::string_view name) const { return folder_ / name; }
  // Makes the folders on the way.
  std::filesystem::path WriteFile(std::string_view name, std::string_view contents) const;

 private:
  std::filesystem::path folder_;
};

std::string ReadFile(const std::filesystem::path& path);
// The names of everything below a folder, relative to it and sorted.
std::vector<std::string> ListTree(const std::filesystem::path& folder);

// The real host, without a plug-in. Every host call works, and an error raised outside a guard
// arrives as plenavo::HostError.
class HostTest : public FolderTest {
 protected:
  HostTest();
  ~HostTest() override;

  struct Answer {
    int32_t button;
    bool tick = false;
  };

  std::deque<Answer> answers_;          // For the coming alerts. Then they take their safe answer.
  std::vector<plenavo::Alert> alerts_;  // Those shown so far.
  std::optional<plenavo::Application> application_;
};

}  // namespace harness
