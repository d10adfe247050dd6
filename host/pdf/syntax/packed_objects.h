#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/pdf/syntax/bridge.h"

namespace plenavo {

// An object stream, unpacked: its bytes, and where in them each member begins.
struct ObjectStream {
  struct Member {
    int number;
    size_t offset;
  };

  // The bytes of the member of that number, up to the next one. Empty when it is not there.
  std::string_view BytesOf(int number) const;

  std::string bytes;
  std::vector<Member> members;
};

// Empty for a stream of more members than `mostMembers`, or one whose header does not read.
// Raises as MuPDF does.
ObjectStream UnpackObjectStream(pdf_document* document, int streamNumber,
                                int mostMembers = std::numeric_limits<int>::max());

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
  void Parse(int number, int streamNumber);

  pdf_document* document_;
  std::unordered_map<int, ObjectStream> streams_;
  size_t room_;  // For the bytes of further streams.
};

}  // namespace plenavo
