// A host and its plug-in start only once in a process, so each test gets a process of its own.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Takes over when a run holds several tests, which CTest's runs never do.
class ProcessPerTest : public testing::EmptyTestEventListener {
  void OnTestProgramStart(const testing::UnitTest& run) override {
    if (run.test_to_run_count() <= 1) return;
    int failures = 0;
    for (int s = 0; s < run.total_test_suite_count(); ++s) {
      const testing::TestSuite& suite = *run.GetTestSuite(s);
      for (int t = 0; t < suite.total_test_count(); ++t) {
        const testing::TestInfo& test = *suite.GetTestInfo(t);
        if (test.should_run() && !Passes(std::string(suite.name()) + '.' + test.name())) ++failures;
      }
    }
    std::printf("%d of %d tests failed\n", failures, run.test_to_run_count());
    std::exit(failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
  }

  static bool Passes(const std::string& name) {
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
      const std::string filter = "--gtest_filter=" + name;
      execl("/proc/self/exe", "test", filter.c_str(), "--gtest_brief=1", nullptr);
      _exit(EXIT_FAILURE);
    }
    int status = EXIT_FAILURE;
    waitpid(child, &status, 0);
    if (status != 0) std::printf("FAILED: %s\n", name.c_str());
    return status == 0;
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new ProcessPerTest);
  return RUN_ALL_TESTS();
}
