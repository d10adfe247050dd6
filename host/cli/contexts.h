// The text around hits, read back from the document.

#pragma once

#include <span>
#include <string>
#include <vector>

#include "host/api/query.h"
#include "host/api/words.h"
#include "host/cli/diagnosis.h"

namespace plenavo {

// A line of the document that holds hits, shortened when it is long: to the words around each hit,
// with an ellipsis between those far apart.
struct Context {
  struct Piece {
    std::string text;
    bool isHit;
  };

  HXContentKind kind;
  std::vector<Piece> pieces;  // None when the words cannot be found.
};

class ContextReader {
 public:
  // Without a document that opens, every context is empty.
  explicit ContextReader(Path& path);

  PDDoc Document() const { return doc_.get(); }

  // In reading order. There is at least one for each kind of content among the hits.
  std::vector<Context> Read(int32_t page, std::span<const SearchWordHit> hits);

 private:
  HeldDocument doc_;
  Held<HXWordFinder, host::DestroyWordFinder> finder_;
};

}  // namespace plenavo
