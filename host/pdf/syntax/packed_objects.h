#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "host/pdf/syntax/bridge.h"

namespace plenavo {

// Parses the objects in a file's object streams one by one. To get one of them MuPDF would parse
// its hundred neighbours too, mostly links, and that is most of the cost of reading a single page.
// Whatever is unusual is left for MuPDF to deal with.
class PackedObjects {
 public:
  explicit PackedObjects(pdf_document* document);
  ~PackedObjects();
  PackedObjects(const PackedObjects&) = delete;
  PackedObjects& operator=(const PackedObjects&) = delete;

  // Hands MuPDF the object that an indirect reference leads to, if it is packed and still unread.
  static void Prepare(pdf_obj* reference);

 private:
  struct Member {
    int number;
    size_t offset;
  };
  struct Stream {
    std::string bytes;
    std::vector<Member> members;
  };

  void Parse(int number, int streamNumber);
  Stream Unpack(int streamNumber);

  pdf_document* document_;
  std::unordered_map<int, Stream> streams_;
  size_t room_;  // For the bytes of further streams.
};

}  // namespace plenavo
