/*
 * Keeps results and progress apart although both may appear on one terminal. Lines gather in
 * memory until Flush writes them to a private copy of standard output, erasing the progress line
 * beforehand. The first write error is kept, and from then on lines are dropped.
 */
#include "host/cli/terminal.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "host/core/problems.h"

namespace plenavo {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kPatience{300};
constexpr std::chrono::milliseconds kProgressInterval{100};

constexpr char kEraseLine[] = "\r\x1B[K";
// A line that wrapped could not be erased again.
constexpr char kWrapOff[] = "\x1B[?7l";
constexpr char kWrapOn[] = "\x1B[?7h";

std::string_view Environment(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

bool IsCapableTerminal(int file) { return isatty(file) && Environment("TERM") != "dumb"; }

}  // namespace

// The copy gets a number above 2, clear of the standard streams. The terminal checks must run
// before the body, which turns standard output into /dev/null.
Terminal::Terminal()
    : output_(fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1)),
      wantsColour_(IsCapableTerminal(STDOUT_FILENO) && Environment("NO_COLOR").empty()),
      wantsProgress_(IsCapableTerminal(STDERR_FILENO)),
      nextProgress_(Clock::now() + kPatience) {
  const Descriptor nowhere(open("/dev/null", O_WRONLY | O_CLOEXEC));
  dup2(nowhere.Get(), STDOUT_FILENO);
}

void Terminal::PrintLine(std::string_view line) { heldLines_.append(line) += '\n'; }

void Terminal::Flush() {
  if (!heldLines_.empty()) HideProgress();
  for (std::string_view rest = heldLines_; !rest.empty() && !outputError_;) {
    // A write may take only part of the text, so the loop goes on with the rest.
    const ssize_t count = TEMP_FAILURE_RETRY(write(output_.Get(), rest.data(), rest.size()));
    if (count < 0) outputError_ = errno;
    if (count > 0) rest.remove_prefix(count);
  }
  heldLines_.clear();
}

void Terminal::CloseOutput() {
  Flush();
  output_ = Descriptor();
}

bool Terminal::IsProgressDue() const { return wantsProgress_ && Clock::now() >= nextProgress_; }

void Terminal::ShowProgress(std::string_view text) {
  // Callers may call this as often as they like, since calls that come too early do nothing.
  if (!IsProgressDue()) return;
  std::fprintf(stderr, "%s%s%s%s", kEraseLine, kWrapOff, Printable(text).c_str(), kWrapOn);
  isProgressShown_ = true;
  nextProgress_ = Clock::now() + kProgressInterval;
}

void Terminal::HideProgress() {
  if (std::exchange(isProgressShown_, false)) std::fputs(kEraseLine, stderr);
}

}  // namespace plenavo
