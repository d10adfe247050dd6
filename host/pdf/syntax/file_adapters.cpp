#include "host/pdf/syntax/file_adapters.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace plenavo {
namespace {

constexpr size_t kReadSize = 8192;
constexpr int kWriteSize = 1 << 16;

struct InputState {
  explicit InputState(HXFileRec& source) : file(source), size(source.Size()) {}

  HXFileRec& file;
  int64_t size;
  std::array<char, kReadSize> buffer;
  size_t filled = 0;  // The buffer holds this many bytes from before the stream's position.
};

int Refill(fz_context*, fz_stream* stream, size_t) {
  InputState& input = *static_cast<InputState*>(stream->state);
  input.filled = 0;
  const auto read = [&] { input.filled = input.file.ReadAt(stream->pos, input.buffer); };
  RunBelowMuPdf(Step(&read));
  stream->rp = reinterpret_cast<unsigned char*>(input.buffer.data());
  stream->wp = stream->rp + input.filled;
  stream->pos += static_cast<int64_t>(input.filled);
  return input.filled == 0 ? EOF : *stream->rp++;
}

// MuPDF has turned a relative seek into an absolute one by now.
void Seek(fz_context*, fz_stream* stream, int64_t offset, int whence) {
  InputState& input = *static_cast<InputState*>(stream->state);
  const int64_t target =
      std::clamp<int64_t>(whence == SEEK_END ? input.size + offset : offset, 0, input.size);
  const int64_t back = stream->pos - target;
  if (back >= 0 && back <= static_cast<int64_t>(input.filled)) {
    stream->rp = stream->wp - back;
    return;
  }
  input.filled = 0;
  stream->rp = stream->wp;
  stream->pos = target;
}

void DropInput(fz_context*, void* state) { delete static_cast<InputState*>(state); }

void Write(fz_context*, void* state, const void* bytes, size_t count) {
  OutputState& output = *static_cast<OutputState*>(state);
  const auto write = [&] { output.sink({static_cast<const char*>(bytes), count}); };
  RunBelowMuPdf(Step(&write));
  output.position += static_cast<int64_t>(count);
}

}  // namespace

OwnedMuStream StreamOverFile(HXFileRec& file) {
  // MuPDF drops the state even when it fails to make the stream.
  OwnedMuStream stream(Mu(fz_new_stream, new InputState(file), Refill, DropInput));
  stream->seek = Seek;
  return stream;
}

OwnedMuOutput OutputToSink(OutputState& state) {
  OwnedMuOutput output(Mu(fz_new_output, kWriteSize, &state, Write, nullptr, nullptr));
  output->tell = [](fz_context*, void* data) { return static_cast<OutputState*>(data)->position; };
  // Before appending changes, MuPDF looks whether the output holds the old bytes. It finds it empty
  // and copies them, so that it only ever seeks and truncates where the sink already is.
  output->as_stream = [](fz_context* context, void*) {
    return fz_open_memory(context, nullptr, 0);
  };
  output->truncate = [](fz_context*, void*) {};
  output->seek = [](fz_context*, void*, int64_t, int) {};
  return output;
}

}  // namespace plenavo
