// The directory of the resources in this module. The packer writes it.

#pragma once

#include <cstdint>
#include <span>

#include "host/api/resources.h"

struct KtzResourceRec {
  uint32_t id;
  char type[255];
  char name[257];
  uint32_t size;
  // The exported object that holds the bytes, and a zero byte after them.
  const char* dataObject;
};

namespace quelvix {

std::span<const KtzResourceRec> ResourceDirectory();

}  // namespace quelvix
