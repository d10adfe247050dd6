#pragma once

#include <functional>
#include <initializer_list>

#include "host/pdf/syntax/object.h"

namespace plenavo {

// Visits `root`, a dictionary or an array of them, and depth first whatever its `links` lead to.
// Each dictionary is visited once, however the file has tangled them, and depth costs no stack.
void WalkTree(const PdfObject& root, std::initializer_list<const char*> links,
              const std::function<void(const PdfObject& node)>& visit);

}  // namespace plenavo
