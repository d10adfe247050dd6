#include "host/pdf/syntax/pdf_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <optional>
#include <vector>

#include "host/core/errors.h"
#include "host/pdf/syntax/file_adapters.h"
#include "host/pdf/syntax/kept_revisions.h"
#include "host/pdf/syntax/update_record.h"

namespace plenavo {
namespace {

// Readers tolerate this much in front of the header.
constexpr size_t kHeaderSearchSize = 1024;
constexpr size_t kWrittenHeaderSize = std::string_view("%PDF-1.7").size();

bool LooksLikePdf(HXFileRec& file) {
  std::array<char, kHeaderSearchSize> start;
  const std::string_view bytes(start.data(), file.ReadAt(0, start));
  return bytes.find(kPdfHeaderPrefix) != std::string_view::npos;
}

pdf_document* Parse(HXFileRec& file) {
  if (!LooksLikePdf(file)) Raise(kErrorBadDocument, "not a PDF");
  const OwnedMuStream stream = StreamOverFile(file);
  pdf_document* document = nullptr;
  const auto error = Try([&] { document = Mu(pdf_open_document_with_stream, stream.get()); });
  if (!error) return document;
  // MuPDF tells this case from damage by its message alone.
  if (std::string_view(fz_caught_message(MuContext())).starts_with("unknown encryption")) {
    Raise(kErrorNeedsPassword, "protected by an unknown kind of security");
  }
  Raise(error->code, error->what());
}

MuOwned<fz_buffer, fz_drop_buffer> NewBuffer(std::string_view data) {
  const auto* const bytes = reinterpret_cast<const unsigned char*>(data.empty() ? "" : data.data());
  return MuOwned<fz_buffer, fz_drop_buffer>(Mu(fz_new_buffer_from_copied_data, bytes, data.size()));
}

// The bytes of the source that an update is written after, and the last section of the
// cross-reference among them, whose form an update takes: readers of a file that ends in a table
// may know no streams, and an update of one that ends in a stream would change its form.
struct Base {
  int64_t size;
  int64_t lastTable;
  bool endsInStream;
};

// What MuPDF takes the source to be while it writes. It would go on as if the output had taken
// the source's place, which it may never do, so these are put back after each write.
struct SourceFields {
  static SourceFields Of(const pdf_document* document) {
    return {document->file_size, document->startxref, document->has_xref_streams,
            document->has_old_style_xrefs};
  }
  void SetIn(pdf_document* document) const {
    document->file_size = size;
    document->startxref = lastTable;
    document->has_xref_streams = hasStreams;
    document->has_old_style_xrefs = hasTables;
  }

  int64_t size;
  int64_t lastTable;
  int hasStreams;  // MuPDF writes an update as a stream when this is set.
  int hasTables;
};

// Without a source, to write the file anew, the form is MuPDF's choice.
Base WholeSource(const pdf_document* document, HXFileRec* source) {
  if (!source) return {document->file_size, document->startxref, document->has_xref_streams != 0};
  return {document->file_size, document->startxref, IsStreamSection(*source, document->startxref)};
}

// Entries of the trailer that MuPDF would copy into an update of the same form, and that must not
// stand in it: a table of a hybrid file names by XRefStm the stream that lists the objects it
// packs, and readers would take the stream's entries to be those of the update, which packs
// nothing; and an earlier update's record is true of that update alone.
constexpr const char* kUncopiedKeys[] = {"XRefStm", kUpdateRecordKey};

// The bytes that MuPDF copies from the source go on to the sink at once; the update that it
// writes after them is held back, to be sealed once it is whole.
struct UpdateHolder {
  void Take(std::string_view bytes) {
    const auto head = static_cast<size_t>(std::clamp<int64_t>(base - passed, 0, std::ssize(bytes)));
    if (head != 0) sink(bytes.substr(0, head));
    update.append(bytes.substr(head));
    passed += std::ssize(bytes);
  }
  void Seal() {
    SealUpdate(update, base);
    sink(update);
  }

  const PdfFile::Sink& sink;
  int64_t base;
  int64_t passed = 0;
  std::string update;
};

void Write(pdf_document* document, pdf_write_options options, OutputState output, Base base) {
  options.do_encrypt = PDF_ENCRYPT_KEEP;
  options.dont_regenerate_id = 1;
  UpdateHolder update{output.sink, base.size};
  const PdfFile::Sink holding = [&](std::string_view bytes) { update.Take(bytes); };
  OutputState written{options.do_incremental ? holding : output.sink, output.position};
  const OwnedMuOutput out = OutputToSink(written);
  const SourceFields source = SourceFields::Of(document);
  SourceFields{base.size, base.lastTable, base.endsInStream, source.hasTables}.SetIn(document);
  const PdfObject trailer = PdfObject::Share(Mu(pdf_trailer, document));
  std::vector<std::pair<const char*, PdfObject>> uncopied;
  for (const char* key : kUncopiedKeys) {
    uncopied.emplace_back(key, trailer[key]);
    trailer.Remove(key);
  }
  const auto error = Try([&] { Mu(pdf_write_document, document, out.get(), &options); });
  for (const auto& [key, value] : uncopied) {
    if (value) trailer.Put(key, value);
  }
  source.SetIn(document);
  if (error) Raise(error->code, error->what());
  Mu(fz_close_output, out.get());
  // MuPDF takes a failed read for the end of the data, which would be lost without a word.
  if (document->file && document->file->error) RaiseFileError(EIO);
  if (options.do_incremental) update.Seal();
}

// Whether each object is reached from the trailer, by its number.
std::vector<bool> ObjectsInUse(pdf_document* document, const PdfObject& trailer) {
  std::vector<bool> used(Mu(pdf_xref_len, document));
  std::vector<PdfObject> pending = {trailer};
  while (!pending.empty()) {
    const PdfObject node = std::move(pending.back());
    pending.pop_back();
    if (const int number = node.Number(); number != 0) {
      if (number < 0 || number >= std::ssize(used) || used[number]) continue;
      used[number] = true;
    }
    for (int i = 0; i < node.Size(); ++i) pending.push_back(node.At(i));
    for (int i = 0; i < node.CountKeys(); ++i) pending.push_back(node.ValueAt(i));
  }
  return used;
}

// Puts into the new update every object in use whose current version the replaced update wrote,
// so that the new one can stand in for it.
void MoveIntoUpdate(pdf_document* document, const std::vector<bool>& used,
                    const KeptRevisions& kept) {
  for (int number = 1; number < std::ssize(used); ++number) {
    if (!used[number] || !IsLaterThan(kept, document, number)) continue;
    // A packed object must be parsed first: once moved, MuPDF would look for it in the file.
    Mu(pdf_drop_obj, Mu(pdf_load_object, document, number));
    Mu(pdf_xref_ensure_incremental_object, document, number);
  }
}

// Frees in the new update the numbers that the kept revisions list and that the replaced update
// changed, while nothing uses them now, so that their kept version does not show through. Adds
// them to `freed`, to be restored once the update is written: the document itself must keep all
// that it holds. A number that only the replaced update used is left out instead, and so
// disappears from the file along with it: listed as free, each would stay in every later update,
// and the file would grow by them at each one. Only the highest number is listed all the same, for
// readers check the table's size against it.
void FreeWhileWriting(pdf_document* document, const std::vector<bool>& used,
                      const KeptRevisions& kept, std::vector<int>& freed) {
  const int highest = static_cast<int>(std::ssize(used)) - 1;
  for (int number = 1; number <= highest; ++number) {
    if (used[number] || Mu(pdf_xref_is_incremental, document, number) ||
        !IsLaterThan(kept, document, number)) {
      continue;
    }
    if (number != highest && !IsInKeptRevisions(kept, document, number)) continue;
    *Mu(pdf_get_incremental_xref_entry, document, number) = {.type = 'f'};
    freed.push_back(number);
  }
}

void RestoreFreed(pdf_document* document, const std::vector<int>& freed) {
  for (const int number : freed) *Mu(pdf_get_incremental_xref_entry, document, number) = {};
}

// The generation that the first line of object `number` gives at `offset`, if one begins there.
std::optional<int> GenerationAt(HXFileRec& source, int64_t offset, int number) {
  std::array<char, 48> start;
  const std::string_view bytes(start.data(), source.ReadAt(offset, start));
  const char* const end = bytes.data() + bytes.size();
  const auto skipSpace = [end](const char* at) {
    while (at != end && std::string_view(" \t\r\n\f").find(*at) != std::string_view::npos) ++at;
    return at;
  };
  int read = 0;
  int generation = 0;
  const std::from_chars_result first = std::from_chars(skipSpace(bytes.data()), end, read);
  if (first.ec != std::errc() || read != number) return std::nullopt;
  const std::from_chars_result second = std::from_chars(skipSpace(first.ptr), end, generation);
  if (second.ec != std::errc() ||
      !std::string_view(skipSpace(second.ptr), end).starts_with("obj")) {
    return std::nullopt;
  }
  return generation;
}

}  // namespace

PdfFile::PdfFile() : document_(Mu(pdf_create_document)) {}

PdfFile::PdfFile(std::unique_ptr<HXFileRec> source)
    : source_(std::move(source)), document_(Parse(*source_)) {
  if (Mu(pdf_needs_password, get())) Raise(kErrorNeedsPassword, "needs a password");
  if (!Root().IsDict()) Raise(kErrorBadDocument, kDamagedPdf);
}

PdfObject PdfFile::AddStream(std::string_view data, const PdfObject& dict) const {
  return PdfObject::Adopt(Mu(pdf_add_stream, get(), NewBuffer(data).get(), dict.get(), true));
}

void PdfFile::ReplaceStream(const PdfObject& stream, std::string_view data) const {
  Mu(pdf_update_stream, get(), stream.get(), NewBuffer(data).get(), false);
}

// MuPDF writes an object again with the generation that its entry gives, and what refers to it
// keeps the one that the object itself gives; where the two differ, readers that match them would
// no longer find the object in the update. The entry is damaged, though MuPDF never says so.
void PdfFile::CheckRewrittenObjects() const {
  if (!source_ || get()->num_incremental_sections == 0) return;
  for (const pdf_xref_subsec* part = get()->xref_sections[0].subsec; part; part = part->next) {
    for (int i = 0; i < part->len; ++i) {
      const pdf_xref_entry& entry = part->table[i];
      if (entry.type != 'n' || entry.ofs <= 0) continue;
      const std::optional<int> generation = GenerationAt(*source_, entry.ofs, part->start + i);
      if (generation && *generation != entry.gen) misnumbered_ = true;
    }
  }
  if (misnumbered_) Raise(kErrorBadDocument, kDamagedPdf);
}

void PdfFile::WriteUpdated(const Sink& sink) const {
  CheckRewrittenObjects();
  Write(get(), {.do_incremental = 1}, {sink, 0}, WholeSource(get(), source_.get()));
}

bool PdfFile::WriteInPlaceOfOwnUpdate(const Sink& sink) const {
  if (!source_) return false;
  const std::optional<KeptRevisions> kept = FindRevisionsBeforeOwnUpdate(get(), *source_);
  if (!kept) return false;
  const std::vector<bool> used = ObjectsInUse(get(), Trailer());
  MoveIntoUpdate(get(), used, *kept);
  CheckRewrittenObjects();
  std::vector<int> freed;
  const auto error = Try([&] {
    FreeWhileWriting(get(), used, *kept, freed);
    Write(get(), {.do_incremental = 1}, {sink, 0},
          {kept->end, kept->table, IsStreamSection(*source_, kept->table)});
  });
  RestoreFreed(get(), freed);
  if (error) Raise(error->code, error->what());
  return true;
}

void PdfFile::WriteWhole(const Sink& sink, std::string_view header) const {
  size_t toSkip = header.empty() ? 0 : kWrittenHeaderSize;
  const int64_t shift = std::ssize(header) - static_cast<int64_t>(toSkip);
  const Sink afterHeader = [&](std::string_view bytes) {
    const size_t skipped = std::min(toSkip, bytes.size());
    toSkip -= skipped;
    sink(bytes.substr(skipped));
  };
  sink(header);
  Write(get(), {.do_garbage = 1}, {afterHeader, shift}, WholeSource(get(), nullptr));
}

}  // namespace plenavo
