// The places from which the user always, or never, lets a document load its associated index.

#pragma once

#include "support/preferences/cabinet.h"
#include "support/text/text.h"

namespace quelvix {

// While the host remembers no answer under this key, both lists count as empty.
inline constexpr char kLoadAssociatedIndexKey[] = "SearchLoadAssociatedIndex";

// A copy of both lists. A location is the display text of an index's path.
class IndexLocationLists {
 public:
  enum class Trust { kUnknown, kTrusted, kDistrusted };

  IndexLocationLists();

  // Distrust wins.
  Trust TrustOf(const CHXText& location) const;
  void Add(const CHXText& location, bool trusted);
  // Writes the lists back when they have changed, and has the host remember that they are in use.
  void Store();

 private:
  CHXCab trusted_;
  CHXCab distrusted_;
  bool changed_ = false;
};

}  // namespace quelvix
