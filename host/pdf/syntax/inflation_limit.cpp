/*
 * Puts a counting stream around each Flate, LZW or run-length decompressor that MuPDF opens. Limit
 * copies the current gLimit into it, so a later change leaves open streams alone. PassOn charges
 * what it hands on against that room and fails once none is left.
 */
#include "host/pdf/syntax/inflation_limit.h"

#include <new>
#include <utility>

#include "host/pdf/syntax/bridge.h"

namespace plenavo {
namespace {

// What the decompressors that MuPDF opens for itself may give.
constexpr size_t kFixedLimit = size_t{64} << 20;
size_t gLimit = kFixedLimit;

// All of this runs below MuPDF, and fails as MuPDF does.
struct Limiter {
  fz_stream* source;
  size_t room;
};

int PassOn(fz_context* context, fz_stream* stream, size_t wanted) {
  Limiter& limiter = *static_cast<Limiter*>(stream->state);
  if (limiter.room == 0) fz_throw(context, FZ_ERROR_GENERIC, "the stream has no end");
  const size_t count = fz_available(context, limiter.source, wanted);
  // Comes before the count is judged, or damage could pass for the end.
  if (limiter.source->error) fz_throw(context, FZ_ERROR_GENERIC, "the stream is damaged");
  if (count == 0) return EOF;
  // Stops at 0 instead of wrapping round: with room for 100, a block of 4096 still passes whole
  // and the next call fails.
  limiter.room -= count < limiter.room ? count : limiter.room;
  stream->rp = limiter.source->rp;
  // Nothing is copied: both streams share the source's buffer, whose bytes count there as read.
  stream->wp = limiter.source->rp += count;
  stream->pos += static_cast<int64_t>(count);
  return *stream->rp++;
}

void Drop(fz_context* context, void* state) {
  fz_drop_stream(context, static_cast<Limiter*>(state)->source);
  delete static_cast<Limiter*>(state);
}

// Takes over the source, even when it fails. An exception must not cross MuPDF's C frames, hence
// the nothrow.
fz_stream* Limit(fz_context* context, fz_stream* source) {
  auto* const limiter = new (std::nothrow) Limiter{source, gLimit};
  if (limiter) return fz_new_stream(context, limiter, PassOn, Drop);
  fz_drop_stream(context, source);
  fz_throw(context, FZ_ERROR_MEMORY, "out of memory");
}

}  // namespace

// Limits nest, so they must end in reverse order.
InflationLimit::InflationLimit(size_t bytes) : outer_(std::exchange(gLimit, bytes)) {}

InflationLimit::~InflationLimit() { gLimit = outer_; }

decltype(fz_open_flated) OpenFlate asm("__real_fz_open_flated");
decltype(fz_open_lzwd) OpenLzw asm("__real_fz_open_lzwd");
decltype(fz_open_rld) OpenRunLength asm("__real_fz_open_rld");
decltype(fz_open_flated) OpenLimitedFlate asm("__wrap_fz_open_flated");
decltype(fz_open_lzwd) OpenLimitedLzw asm("__wrap_fz_open_lzwd");
decltype(fz_open_rld) OpenLimitedRunLength asm("__wrap_fz_open_rld");

fz_stream* OpenLimitedFlate(fz_context* context, fz_stream* source, int windowBits) {
  return Limit(context, OpenFlate(context, source, windowBits));
}

fz_stream* OpenLimitedLzw(fz_context* context, fz_stream* source, int earlyChange, int fewestBits,
                          int reversesBits, int isOldTiff) {
  return Limit(context, OpenLzw(context, source, earlyChange, fewestBits, reversesBits, isOldTiff));
}

fz_stream* OpenLimitedRunLength(fz_context* context, fz_stream* source) {
  return Limit(context, OpenRunLength(context, source));
}

}  // namespace plenavo
