// Host errors. One is raised through the innermost error frame: a plug-in's frame throws the
// plug-in's own exception, and the host's frames throw HostError.

#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "host/api/core.h"

namespace plenavo {

// what() is fit to show after a file's name: "not a PDF", "No such file or directory".
struct HostError : std::runtime_error {
  HostError(HXError errorCode, const std::string& reason)
      : runtime_error(reason), code(errorCode) {}
  HXError code;
};

// Never call it below a C frame, such as MuPDF's or GTK's.
[[noreturn]] void Raise(HXError code, std::string reason);

// The host error for an errno value.
HXError FileError(int errorNumber);
[[noreturn]] void RaiseFileError(int errorNumber);

// The reason of the error raised last, whoever caught it.
const std::string& LastErrorReason();
void ForgetLastError();

// While it lives, raised errors are thrown as HostError.
class ErrorFrame {
 public:
  ErrorFrame();
  ~ErrorFrame();
  ErrorFrame(const ErrorFrame&) = delete;
  ErrorFrame& operator=(const ErrorFrame&) = delete;
};

// Runs `work`, the host's own or a plug-in's, and answers the error that ended it.
template <typename Work>
std::optional<HostError> Try(Work&& work) {
  try {
    const ErrorFrame frame;
    work();
    return std::nullopt;
  } catch (const HostError& error) {
    return error;
  }
}

size_t CountErrorFrames();

void ProvideErrorCalls();

}  // namespace plenavo
