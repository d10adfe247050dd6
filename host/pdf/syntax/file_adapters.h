// Lets MuPDF read and write through the host's files.

#pragma once

#include <functional>
#include <string_view>

#include "host/files/file.h"
#include "host/pdf/syntax/bridge.h"

namespace plenavo {

using OwnedMuStream = MuOwned<fz_stream, fz_drop_stream>;
using OwnedMuOutput = MuOwned<fz_output, fz_drop_output>;

struct OutputState {
  const std::function<void(std::string_view bytes)>& sink;
  int64_t position;  // Where in the file the next byte lands.
};

// The argument of each must outlive its result.
OwnedMuStream StreamOverFile(HXFileRec& file);
OwnedMuOutput OutputToSink(OutputState& state);

}  // namespace plenavo
