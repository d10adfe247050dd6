#include "host/pdf/syntax/kept_revisions.h"

#include <array>
#include <string>
#include <string_view>

#include "host/pdf/syntax/object.h"
#include "host/pdf/syntax/update_record.h"

namespace plenavo {
namespace {

constexpr std::string_view kTableKeyword = "xref";
constexpr size_t kReadSize = 1 << 16;
// Enough for the white space that may come before a section's first keyword.
constexpr size_t kSectionStartSize = 64;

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
  if (base <= 0 || base > document->startxref || table <= 0 ||
      !StandBefore(document, update + 1, base)) {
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
