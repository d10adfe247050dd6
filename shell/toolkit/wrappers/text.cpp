/*
 * Prepares texts for display by changing line ends in a copy, so the caller's text stays as it
 * was.
 */
#include "shell/toolkit/wrappers/text.h"

namespace quelvix::KVXUtils {

CHXText CopyForDisplay(HXText text) {
  CHXText copy(text);
  if (copy.get()) host::NormalizeLineEnds(copy.get());
  return copy;
}

}  // namespace quelvix::KVXUtils
