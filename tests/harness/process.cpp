/*
 * Runs a program in a forked child and collects its status, output and error text. Both streams go
 * to files in memory instead of pipes, so the child can print much without a reader and Wait
 * collects the text after the end. Wait takes the child's id away, so it is for one call only; the
 * destructor kills and reaps a child that was not waited for.
 */
#include "tests/harness/process.h"

#include <linux/capability.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <cerrno>
#include <csignal>
#include <cstdio>

#include "host/files/special_folders.h"
#include "tests/harness/host_test.h"

namespace harness {
namespace {

constexpr int kCannotRun = 127;
constexpr int kFirstSignalStatus = 128;
// Far longer than any program that a test runs takes. One that runs longer is stuck, and is
// killed, so that the test fails with what it printed instead of hanging.
constexpr int kPatienceSeconds = 120;

bool EndsInTime(pid_t id) {
  // This descriptor polls as readable once the process ends, and does not reap it, so waitpid
  // still gets the status.
  const plenavo::Descriptor ending(static_cast<int>(syscall(SYS_pidfd_open, id, 0)));
  pollfd ended{.fd = ending.Get(), .events = POLLIN, .revents = 0};
  int ready = 0;
  do {
    ready = poll(&ended, 1, kPatienceSeconds * 1000);
  } while (ready < 0 && errno == EINTR);
  return !ending || ready != 0;
}

std::string Contents(const plenavo::Descriptor& file) {
  // Opening the file anew starts at its beginning. The descriptor's own position is shared with
  // the child and stands after the last output.
  return ReadFile("/proc/self/fd/" + std::to_string(file.Get()));
}

}  // namespace

Process::Process(const std::vector<std::string>& command, const std::function<void()>& prepare)
    : out_(memfd_create("out", MFD_CLOEXEC)), err_(memfd_create("err", MFD_CLOEXEC)), id_(fork()) {
  if (id_ != 0) return;
  // The copies lack the close-on-exec flag, so the program keeps these two while the originals
  // close.
  dup2(out_.Get(), STDOUT_FILENO);
  dup2(err_.Get(), STDERR_FILENO);
  // A shell starts what it runs in the background with this signal ignored.
  std::signal(SIGINT, SIG_DFL);
  if (prepare) prepare();
  std::vector<char*> argv;
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  execvp(argv[0], argv.data());
  std::perror(argv[0]);
  // Leaves without the exit handlers and stream buffers that the child has copied from the test.
  _exit(kCannotRun);
}

Process::~Process() {
  if (id_ <= 0) return;
  Signal(SIGKILL);
  Wait();
}

void Process::Signal(int signal) const {
  if (id_ > 0) kill(id_, signal);
}

bool Process::HasEnded() const {
  siginfo_t info{};
  // While the child runs, the call succeeds and si_pid stays 0.
  return waitid(P_PID, id_, &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid != 0;
}

Outcome Process::Wait() {
  const pid_t id = std::exchange(id_, 0);
  const bool isStuck = !EndsInTime(id);
  if (isStuck) kill(id, SIGKILL);
  int status = 0;
  waitpid(id, &status, 0);
  // A program ended by SIGKILL, which is 9, gives 137.
  Outcome outcome{WIFEXITED(status) ? WEXITSTATUS(status) : kFirstSignalStatus + WTERMSIG(status),
                  Contents(out_), Contents(err_)};
  if (isStuck) {
    outcome.err +=
        "[killed by the test: it had not ended after " + std::to_string(kPatienceSeconds) + " s]\n";
  }
  return outcome;
}

void DropPrivileges() {
  // The superuser gets capabilities back at exec, but none beyond the bounding set, so dropping
  // them here works for the program started next.
  prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE);
  prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH);
}

std::vector<std::string> Plenavo(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), plenavo::ApplicationFolder() / "bin" / "plenavo");
  return arguments;
}

Outcome RunProgram(const std::vector<std::string>& command) { return Process(command).Wait(); }

Outcome RunPlenavo(std::vector<std::string> arguments) {
  return RunProgram(Plenavo(std::move(arguments)));
}

}  // namespace harness
