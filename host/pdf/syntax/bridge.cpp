#include "host/pdf/syntax/bridge.h"

#include <cstdlib>
#include <new>

#include "host/core/errors.h"

namespace plenavo {
namespace {

constexpr char kNoMemory[] = "out of memory";

// The host keeps the fonts that it needs itself and decodes no images.
constexpr size_t kStoreSize = size_t{8} << 20;
// Stops a font or a table that inflates without end.
constexpr size_t kLargestBlock = size_t{1} << 30;

constexpr fz_alloc_context kAllocator = {
    .malloc = [](void*, size_t size) { return size > kLargestBlock ? nullptr : std::malloc(size); },
    .realloc =
        [](void*, void* block, size_t size) {
          return size > kLargestBlock ? nullptr : std::realloc(block, size);
        },
    .free = [](void*, void* block) { std::free(block); },
};

// What made a callback fail, while MuPDF is on its way out.
std::optional<HostError> gCallbackError;

fz_context* NewContext() {
  fz_context* const context = fz_new_context(&kAllocator, nullptr, kStoreSize);
  if (!context) Raise(kErrorOutOfMemory, kNoMemory);
  fz_set_error_callback(context, nullptr, nullptr);
  fz_set_warning_callback(context, nullptr, nullptr);
  return context;
}

bool Succeeds(fz_context* context, Step step) {
  fz_try(context) { step.run(step.data); }
  fz_catch(context) { return false; }
  return true;
}

void CatchCallbackError(Step step) {
  try {
    gCallbackError = Try([step] { step.run(step.data); });
  } catch (const std::bad_alloc&) {
    gCallbackError.emplace(kErrorOutOfMemory, kNoMemory);
  }
}

}  // namespace

fz_context* MuContext() {
  static fz_context* const context = NewContext();
  return context;
}

void RunInMuPdf(Step step) {
  if (Succeeds(MuContext(), step)) return;
  const int failure = fz_caught(MuContext());
  if (failure == FZ_ERROR_ABORT && gCallbackError)
    Raise(gCallbackError->code, gCallbackError->what());
  if (failure == FZ_ERROR_MEMORY) Raise(kErrorOutOfMemory, kNoMemory);
  Raise(kErrorBadDocument, kDamagedPdf);
}

void RunBelowMuPdf(Step step) {
  CatchCallbackError(step);
  if (gCallbackError) fz_throw(MuContext(), FZ_ERROR_ABORT, "host error");
}

}  // namespace plenavo
