#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "host/files/path.h"
#include "host/pdf/syntax/object.h"
#include "host/pdf/syntax/packed_objects.h"

namespace plenavo {

inline constexpr std::string_view kPdfHeaderPrefix = "%PDF-";

// The objects of one file in PDF syntax, parsed as they are asked for and changed in memory.
class PdfFile {
 public:
  using Sink = std::function<void(std::string_view bytes)>;

  // With a catalog, but without pages or a source.
  PdfFile();
  // Repairs what it can. Raises for what is no PDF, is beyond repair or needs a password.
  explicit PdfFile(std::unique_ptr<HXFileRec> source);

  pdf_document* get() const { return document_.get(); }
  HXFileRec* Source() const { return source_.get(); }
  PdfObject Trailer() const { return PdfObject::Share(Mu(pdf_trailer, get())); }
  PdfObject Root() const { return Trailer()["Root"]; }
  // Damage may come to light only when an object is read, or rewritten, so this can turn true at
  // any time.
  bool WasRepaired() const { return misnumbered_ || pdf_was_repaired(MuContext(), get()); }

  // Makes a stream, whose data is encoded already as `dict` says.
  PdfObject AddStream(std::string_view data, const PdfObject& dict) const;
  // Gives a stream new data, which is not encoded.
  void ReplaceStream(const PdfObject& stream, std::string_view data) const;

  // Both keep the identifier, the encryption and the objects' numbers.
  // An update that these append carries a record by which it can later be told for the host's own
  // (update_record.h).
  // Writes the source's bytes and then the changes, in one update.
  void WriteUpdated(const Sink& sink) const;
  // Where the source ends in an update of the host's own, unchanged, writes the bytes before it
  // and then, in one new update, the changes and the objects in use whose current version that
  // update wrote, leaving out the rest of it. Otherwise writes nothing and returns false.
  bool WriteInPlaceOfOwnUpdate(const Sink& sink) const;
  // Writes the objects that are in use. `header` replaces the first line unless it is empty.
  void WriteWhole(const Sink& sink, std::string_view header = {}) const;

 private:
  void CheckRewrittenObjects() const;

  std::unique_ptr<HXFileRec> source_;
  MuOwned<pdf_document, pdf_drop_document> document_;
  PackedObjects packedObjects_{get()};
  mutable bool misnumbered_ = false;
};

}  // namespace plenavo
