// The bridge between MuPDF, which fails by longjmp, and C++. Every call into MuPDF that can fail
// goes through Mu, and every call back from it through RunBelowMuPdf, so that no jump passes a
// destructor and no exception a C frame. All of it belongs to the host's thread.

#pragma once

#include <mupdf/fitz.h>
#include <mupdf/pdf.h>

#include <memory>
#include <type_traits>

namespace plenavo {

inline constexpr char kDamagedPdf[] = "damaged PDF";

// Made on first use. It prints nothing.
fz_context* MuContext();

// Work for the two functions below, with its type erased.
struct Step {
  template <typename Work>
  explicit Step(const Work* work)
      : run([](const void* erased) { (*static_cast<const Work*>(erased))(); }), data(work) {}

  void (*run)(const void* data);
  const void* data;
};

// The step must own nothing with a destructor. Its failure is raised as a host error.
void RunInMuPdf(Step step);
// For a callback that owns nothing with a destructor. An error that the step raises makes MuPDF
// fail, and is raised again on the other side.
void RunBelowMuPdf(Step step);

// Calls a MuPDF function, whose first argument is the context.
template <typename Result, typename... Parameters>
Result Mu(Result (*function)(fz_context*, Parameters...),
          std::type_identity_t<Parameters>... arguments) {
  fz_context* const context = MuContext();
  if constexpr (std::is_void_v<Result>) {
    const auto call = [&] { function(context, arguments...); };
    RunInMuPdf(Step(&call));
  } else {
    Result result{};
    const auto call = [&] { result = function(context, arguments...); };
    RunInMuPdf(Step(&call));
    return result;
  }
}

template <auto kDrop>
struct MuDeleter {
  void operator()(auto* object) const { kDrop(MuContext(), object); }
};

// Owns one reference to something of MuPDF's. Dropping it never fails.
template <typename T, void (*kDrop)(fz_context*, T*)>
using MuOwned = std::unique_ptr<T, MuDeleter<kDrop>>;

}  // namespace plenavo
