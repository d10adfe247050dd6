/*
 * Gives a test its own folder, points the process's temporary, configuration and cache paths
 * there, and starts the host. The folder is the base fixture's work, so the environment is ready
 * before the application starts, and the folder outlives it. Alerts are recorded in alerts_ and
 * answered from the queue in answers_.
 */
#include "tests/harness/host_test.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace harness {

namespace fs = std::filesystem;

FolderTest::FolderTest() {
  std::string name = fs::canonical(fs::temp_directory_path()) / "quelvix-test-XXXXXX";
  // mkdtemp replaces the X's in place, so afterwards the name is the real path.
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
  folder_ = name;
  fs::create_directory(PathOf("tmp"));
  setenv("TMPDIR", PathOf("tmp").c_str(), 1);
  setenv("XDG_CONFIG_HOME", PathOf("config").c_str(), 1);
  setenv("XDG_CACHE_HOME", PathOf("cache").c_str(), 1);
  unsetenv("PLEN_LANG");
}

FolderTest::~FolderTest() {
  // With an error code the removal reports instead of throwing, which a destructor must not do.
  std::error_code error;
  fs::remove_all(folder_, error);
}

fs::path FolderTest::WriteFile(std::string_view name, std::string_view contents) const {
  const fs::path path = PathOf(name);
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << contents;
  return path;
}

std::string ReadFile(const fs::path& path) {
  std::ostringstream contents;
  contents << std::ifstream(path, std::ios::binary).rdbuf();
  return contents.str();
}

std::vector<std::string> ListTree(const fs::path& folder) {
  std::vector<std::string> names;
  if (!fs::exists(folder)) return names;
  for (const fs::path& item : fs::recursive_directory_iterator(folder)) {
    names.push_back(item.lexically_relative(folder));
  }
  std::ranges::sort(names);
  return names;
}

HostTest::HostTest() {
  application_.emplace();
  // What a test program holds of the plug-in, it holds itself.
  gHandle = dlopen(nullptr, RTLD_LAZY);
  plenavo::SetAlertPresenter([this](plenavo::Alert& alert) {
    alerts_.push_back(alert);
    if (answers_.empty()) return static_cast<int32_t>(alert.buttons.size());
    const Answer answer = answers_.front();
    answers_.pop_front();
    alert.checked = answer.tick;
    return answer.button;
  });
}

HostTest::~HostTest() {
  // The presenter holds this fixture, so it must go too, but after the application, whose closing
  // may still show alerts.
  application_.reset();
  plenavo::SetAlertPresenter(nullptr);
}

}  // namespace harness
