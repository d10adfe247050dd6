// How a build, and the embedding job around it, report how far they have come.

#pragma once

#include <cstdint>

namespace quelvix {

// The codes between two of these tell how far that stage has come.
enum EmbedProgress : int32_t {
  kProgressFailed = -1,
  kProgressNewJob = 5,
  kProgressCollecting = 10,
  kProgressIndexing = 20,
  kProgressBuilt = 80,
  kProgressDefinitionDone = 90,
  kProgressSaved = 95,
  kProgressEnded = 100,  // Also after a stop that the procedure asked for.
};

inline constexpr int32_t kProgressTotal = 100;

// Answers whether to go on. `skipped` counts the documents left out, and comes with kProgressEnded.
using ProgressProc = bool (*)(int32_t code, int32_t total, void* clientData, int32_t skipped);

// A procedure, or none, with its data.
struct Progress {
  ProgressProc procedure = nullptr;
  void* clientData = nullptr;

  bool Report(int32_t code, int32_t skipped = 0) const {
    return !procedure || procedure(code, kProgressTotal, clientData, skipped);
  }
};

}  // namespace quelvix
