#include "host/pdf/syntax/kept_revisions.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "host/pdf/syntax/object.h"
#include "host/pdf/syntax/update_record.h"

namespace plenavo {
namespace {

constexpr std::string_view kTableKeyword = "xref";
constexpr std::string_view kSectionLineKeyword = "startxref";
constexpr std::string_view kEndMarker = "%%EOF";
constexpr std::string_view kWhiteSpace = std::string_view(" \t\r\n\f\0", 6);
constexpr size_t kReadSize = 1 << 16;
// Enough for the white space that may come before a section's first keyword.
constexpr size_t kSectionStartSize = 64;
// Enough for the last line of a revision, with what some programs note after it.
constexpr size_t kRevisionEndSize = 1024;

PdfObject TrailerOf(pdf_document* document, int section) {
  return PdfObject::Share(document->xref_sections[section].trailer);
}

std::string ReadFrom(HXFileRec& source, int64_t offset) {
  std::string bytes;
  std::array<char, kReadSize> buffer;
  while (const size_t read = source.ReadAt(offset + std::ssize(bytes), buffer)) {
    bytes.append(buffer.data(), read);
  }
  return bytes;
}

std::string_view SkipWhiteSpace(std::string_view bytes) {
  const size_t start = bytes.find_first_not_of(kWhiteSpace);
  return bytes.substr(start == std::string_view::npos ? bytes.size() : start);
}

bool TakePrefix(std::string_view& bytes, std::string_view prefix) {
  bytes = SkipWhiteSpace(bytes);
  if (!bytes.starts_with(prefix)) return false;
  bytes.remove_prefix(prefix.size());
  return true;
}

// Whether nothing but white space and comments follows, which no reader takes for a section or an
// object: another program may have noted something there.
bool HoldsOnlyComments(std::string_view bytes) {
  while (!(bytes = SkipWhiteSpace(bytes)).empty()) {
    if (bytes.front() != '%') return false;
    const size_t lineEnd = bytes.find_first_of("\r\n");
    bytes.remove_prefix(lineEnd == std::string_view::npos ? bytes.size() : lineEnd);
  }
  return true;
}

// Whether `line` is the last line of a revision that names `section`, "startxref", its offset and
// the end marker, and only comments follow it.
bool IsLastLineNaming(std::string_view line, int64_t section) {
  return TakePrefix(line, kSectionLineKeyword) && TakePrefix(line, std::to_string(section)) &&
         TakePrefix(line, kEndMarker) && HoldsOnlyComments(line);
}

// Where the last line of the revisions before `end` begins, when they end there in the line that
// gives `section` as where their newest section begins. Each section, with its trailer or its
// endobj, and each object of the revisions lies in bytes of its own before that line, so whatever
// begins before the line also ends before `end`.
std::optional<int64_t> LastLineOfRevisions(HXFileRec& source, int64_t end, int64_t section) {
  const int64_t start = std::max<int64_t>(0, end - static_cast<int64_t>(kRevisionEndSize));
  std::string buffer(static_cast<size_t>(end - start), '\0');
  if (std::ssize(buffer) != static_cast<int64_t>(source.ReadAt(start, buffer))) return std::nullopt;
  const std::string_view bytes = buffer;
  for (size_t line = bytes.rfind(kSectionLineKeyword); line != std::string_view::npos;
       line = line == 0 ? std::string_view::npos : bytes.rfind(kSectionLineKeyword, line - 1)) {
    if (IsLastLineNaming(bytes.substr(line), section)) return start + static_cast<int64_t>(line);
  }
  return std::nullopt;
}

// Whether the update at `base` begins as MuPDF begins one, with a single line end before its first
// object. Were a base set inside the comments or the white space after the revisions' last line,
// what follows it would run on from them, and a save that cut there would take their bytes too.
bool BeginsAnUpdate(HXFileRec& source, int64_t base) {
  std::array<char, 2> start;
  if (source.ReadAt(base, start) != start.size() || start[0] != '\n') return false;
  return start[1] != '%' && kWhiteSpace.find(start[1]) == std::string_view::npos;
}

// Whether every object that the section lists at an offset begins before `end`.
bool ListsOnlyBefore(pdf_document* document, int section, int64_t end) {
  for (const pdf_xref_subsec* part = document->xref_sections[section].subsec; part;
       part = part->next) {
    for (int i = 0; i < part->len; ++i) {
      if (part->table[i].type == 'n' && part->table[i].ofs >= end) return false;
    }
  }
  return true;
}

// Whether the revisions from the section `newest` on lie wholly before `end`: their sections,
// which the one after each names, and the objects that they list.
bool StandBefore(pdf_document* document, int newest, int64_t end) {
  for (int section = newest - 1; section < document->num_xref_sections; ++section) {
    const PdfObject trailer = TrailerOf(document, section);
    if (trailer["Prev"].Integer() >= end || trailer["XRefStm"].Integer() >= end) return false;
    if (section >= newest && !ListsOnlyBefore(document, section, end)) return false;
  }
  return true;
}

bool HasEntry(pdf_document* document, int number, int from, int to) {
  for (int section = from; section < to; ++section) {
    for (const pdf_xref_subsec* part = document->xref_sections[section].subsec; part;
         part = part->next) {
      const bool holds = number >= part->start && number < part->start + part->len;
      if (holds && part->table[number - part->start].type != 0) return true;
    }
  }
  return false;
}

}  // namespace

std::optional<KeptRevisions> FindRevisionsBeforeOwnUpdate(pdf_document* document,
                                                          HXFileRec& source) {
  const int update = document->num_incremental_sections;  // The sections before it are in memory.
  if (document->xref_base != 0 || update + 1 >= document->num_xref_sections) return std::nullopt;
  const PdfObject trailer = TrailerOf(document, update);
  const PdfObject record = trailer[kUpdateRecordKey];
  const int64_t base = record[kUpdateBaseKey].Integer();
  const int64_t table = trailer["Prev"].Integer();
  if (base <= 0 || base > document->startxref || table <= 0) return std::nullopt;
  const std::optional<int64_t> lastLine = LastLineOfRevisions(source, base, table);
  if (!lastLine || !StandBefore(document, update + 1, *lastLine) || !BeginsAnUpdate(source, base)) {
    return std::nullopt;
  }
  if (!IsSealedUpdate(ReadFrom(source, base), base, document->startxref,
                      record[kUpdateDigestKey].Name())) {
    return std::nullopt;
  }
  return KeptRevisions{base, table, update + 1};
}

bool IsStreamSection(HXFileRec& source, int64_t offset) {
  std::array<char, kSectionStartSize> start;
  std::string_view bytes(start.data(), source.ReadAt(offset, start));
  while (!bytes.empty() &&
         std::string_view(" \t\r\n\f").find(bytes.front()) != std::string_view::npos) {
    bytes.remove_prefix(1);
  }
  return !bytes.starts_with(kTableKeyword);
}

bool IsLaterThan(const KeptRevisions& kept, pdf_document* document, int number) {
  return HasEntry(document, number, 0, kept.newestSection);
}

bool IsInKeptRevisions(const KeptRevisions& kept, pdf_document* document, int number) {
  return HasEntry(document, number, kept.newestSection, document->num_xref_sections);
}

}  // namespace plenavo
