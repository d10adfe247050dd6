#pragma once

#include "engine/build/document_weights.h"
#include "engine/core/io/file.h"

namespace zephrel {

// Codes the table of word counts and weight codes from a file of Longs and a file of Floats, which
// have one entry for each record, and answers the weight step. It throws kIxSeekError, kIxReadError
// or kIxWriteError.
float CompressTermFrequencyFile(FileClassT& counts, FileClassT& weights, WeightRange range,
                                FileClassT& table);

}  // namespace zephrel
