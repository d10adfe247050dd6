#include "host/core/errors.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include "host/core/lasting.h"
#include "host/core/tables.h"

namespace plenavo {
namespace {

struct Frame {
  void* data;
  HXErrorHandler handler;
};

struct ErrorState {
  std::vector<Frame> frames;
  HXError code = 0;
  std::string reason;
};

ErrorState& State() { return Lasting<ErrorState>(); }

[[noreturn]] void ThrowHostError(void* /*frame*/) { throw HostError(State().code, State().reason); }

// A plug-in that passes a caught error on raises its code again; the reason still holds then.
std::string ReasonFor(HXError code) {
  if (code == State().code && !State().reason.empty()) return State().reason;
  if (code == kErrorOutOfMemory) return "out of memory";
  if (code == kErrorEndOfFile) return "unexpected end of file";
  return "internal error " + std::to_string(code);
}

}  // namespace

void Raise(HXError code, std::string reason) {
  ErrorState& state = State();
  state.code = code;
  state.reason = std::move(reason);
  if (!state.frames.empty()) state.frames.back().handler(state.frames.back().data);
  ThrowHostError(nullptr);
}

HXError FileError(int errorNumber) {
  // The causes below this are the host's own, such as the end of a file.
  constexpr HXError kFirstSystemCause = 0x100;
  return kErrorFile | (kFirstSystemCause + errorNumber);
}

void RaiseFileError(int errorNumber) { Raise(FileError(errorNumber), std::strerror(errorNumber)); }

const std::string& LastErrorReason() { return State().reason; }

void ForgetLastError() { State().reason.clear(); }

ErrorFrame::ErrorFrame() { State().frames.push_back({nullptr, ThrowHostError}); }

ErrorFrame::~ErrorFrame() { State().frames.pop_back(); }

size_t CountErrorFrames() { return State().frames.size(); }

void ProvideErrorCalls() {
  Provide(host::RaiseError, [](HXError code) { Raise(code, ReasonFor(code)); });
  Provide(host::PushErrorFrame, [](void* data, HXErrorHandler handler) {
    State().frames.push_back({data, handler});
  });
  Provide(host::PopErrorFrame, [] { State().frames.pop_back(); });
  Provide(host::CurrentError, [] { return State().code; });
}

}  // namespace plenavo
