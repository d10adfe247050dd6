#pragma once

#include <cstdint>
#include <string>

#include "engine/core/format/index_options.h"

namespace zephrel {

// The description of an index that is to be created.
struct IndexCreationParametersT {
  // Takes the arguments of ixSetIndexCreationParams. An unknown id changes nothing.
  void Set(uint32_t id, const void* value);

  IndexingOptionsT options;
  std::string path;
};

}  // namespace zephrel
