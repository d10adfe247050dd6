#include "host/core/problems.h"

#include <unicode/utf8.h>

#include <cstdio>

#include "host/core/lasting.h"

namespace plenavo {
namespace {

bool IsControl(UChar32 c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

// These reorder what a terminal shows after them.
bool IsDirectionOverride(UChar32 c) {
  return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

}  // namespace

void ReportProblem(std::string_view subject, std::string_view reason) {
  const ProblemListener& listener = Lasting<ProblemListener>();
  listener ? listener(subject, reason) : PrintProblem(subject, reason);
}

void SetProblemListener(ProblemListener listener) {
  Lasting<ProblemListener>() = std::move(listener);
}

void PrintProblem(std::string_view subject, std::string_view reason) {
  const std::string prefix = subject.empty() ? "" : Printable(subject) + ": ";
  std::fprintf(stderr, "plenavo: %s%s\n", prefix.c_str(), Printable(reason).c_str());
}

std::string Printable(std::string_view text) {
  std::string printable;
  printable.reserve(text.size());
  for (size_t next = 0; next < text.size();) {
    const size_t start = next;
    UChar32 c = 0;
    U8_NEXT(text.data(), next, text.size(), c);
    if (c == '\n' || c == '\r' || c == '\t') {
      printable += ' ';
    } else if (IsControl(c) || IsDirectionOverride(c)) {
      printable += "\uFFFD";
    } else {
      printable += text.substr(start, next - start);
    }
  }
  return printable;
}

}  // namespace plenavo
