// Small questions about paths, offered to clients of the embedding job.

#pragma once

#include <algorithm>
#include <span>

#include "common/documents/file_names.h"
#include "common/words/word.h"

namespace quelvix {

inline bool IsFileAPDF(HXFileSys fileSys, HXPathName path) {
  return IsPDF(CHXPathName(path, fileSys));
}

// Copies as much of a path's first component as fits with a terminator into `component`, which
// must not be empty. Answers what follows the slash after it.
inline WordView ExtractPathComponents(WordView path, std::span<char16_t> component) {
  const size_t end = std::min(path.find(Flipped(u'/')), path.size());
  component[path.copy(component.data(), std::min(end, component.size() - 1))] = 0;
  return path.substr(std::min(end + 1, path.size()));
}

}  // namespace quelvix
