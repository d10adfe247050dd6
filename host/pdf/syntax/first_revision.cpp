#include "host/pdf/syntax/first_revision.h"

#include <array>
#include <charconv>
#include <string>
#include <string_view>

namespace plenavo {
namespace {

constexpr std::string_view kTableStart = "startxref";
constexpr std::string_view kTableKeyword = "xref";
constexpr std::string_view kEndOfFile = "%%EOF";
constexpr size_t kReadSize = 1 << 16;
// Enough for the table's offset and the end-of-file line after the keyword.
constexpr size_t kTailSize = 64;
// Enough for the white space that may come before a section's first keyword.
constexpr size_t kSectionStartSize = 64;

int64_t PreviousTable(pdf_document* document, int section) {
  pdf_obj* const trailer = document->xref_sections[section].trailer;
  return Mu(pdf_to_int64, Mu(pdf_dict_get, trailer, PDF_NAME(Prev)));
}

void SkipSpace(std::string_view& text) {
  while (!text.empty() &&
         std::string_view(" \t\r\n\f").find(text.front()) != std::string_view::npos) {
    text.remove_prefix(1);
  }
}

// Just past the line end, if any, that follows the end-of-file marker.
int64_t EndOfLine(int64_t offset, std::string_view rest) {
  if (rest.starts_with("\r\n")) return offset + 2;
  if (rest.starts_with('\r') || rest.starts_with('\n')) return offset + 1;
  return offset;
}

// The end of the revision whose last table begins at `lastTable` and which tells readers to begin
// at `table`; 0 where the first keyword after that table is not followed by both as it should be.
int64_t RevisionEnd(HXFileRec& source, int64_t lastTable, int64_t table) {
  std::string bytes;
  size_t keyword = std::string::npos;
  for (int64_t offset = lastTable; keyword == std::string::npos; offset += kReadSize) {
    std::array<char, kReadSize> buffer;
    const size_t read = source.ReadAt(offset, buffer);
    if (read == 0) return 0;
    const size_t searched =
        bytes.size() < kTableStart.size() ? 0 : bytes.size() - kTableStart.size();
    bytes.append(buffer.data(), read);
    keyword = bytes.find(kTableStart, searched);
  }
  std::array<char, kTailSize> tail;
  const int64_t afterKeyword =
      lastTable + std::ssize(bytes.substr(0, keyword)) + std::ssize(kTableStart);
  std::string_view rest(tail.data(), source.ReadAt(afterKeyword, tail));
  SkipSpace(rest);
  int64_t told = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), told);
  if (error != std::errc() || told != table) return 0;
  rest.remove_prefix(end - rest.data());
  SkipSpace(rest);
  if (!rest.starts_with(kEndOfFile)) return 0;
  rest.remove_prefix(kEndOfFile.size());
  return EndOfLine(afterKeyword + (rest.data() - tail.data()), rest);
}

// Whether one of the sections from `from` up to `to` (exclusive, the newest first) lists the
// object, in use or free.
bool HasEntry(pdf_document* document, int number, int from, int to) {
  for (int section = from; section < to; ++section) {
    const pdf_xref& xref = document->xref_sections[section];
    for (const pdf_xref_subsec* part = xref.subsec; part; part = part->next) {
      const bool holds = number >= part->start && number < part->start + part->len;
      if (holds && part->table[number - part->start].type != 0) return true;
    }
  }
  return false;
}

}  // namespace

std::optional<FirstRevision> FindFirstRevision(pdf_document* document, HXFileRec& source) {
  const int sections = document->num_xref_sections;
  const int firstLater = document->num_incremental_sections;  // The rest are in memory only.
  // A linearized file begins with a short table for its first page, older than the main one.
  const int newest = sections - 1 - (document->has_linearization_object ? 1 : 0);
  if (document->xref_base != 0 || newest <= firstLater) return std::nullopt;

  const int64_t table = PreviousTable(document, newest - 1);
  const int64_t lastTable = newest == sections - 1 ? table : PreviousTable(document, sections - 2);
  const int64_t end = RevisionEnd(source, lastTable, table);
  if (end == 0) return std::nullopt;
  // Each later revision must follow the first, or cutting there would lose some of it.
  if (document->startxref < end) return std::nullopt;
  for (int section = firstLater; section < newest - 1; ++section) {
    if (PreviousTable(document, section) < end) return std::nullopt;
  }
  return FirstRevision{end, table, newest};
}

bool IsStreamSection(HXFileRec& source, int64_t offset) {
  std::array<char, kSectionStartSize> start;
  std::string_view bytes(start.data(), source.ReadAt(offset, start));
  SkipSpace(bytes);
  return !bytes.starts_with(kTableKeyword);
}

bool IsLaterThan(const FirstRevision& first, pdf_document* document, int number) {
  return HasEntry(document, number, 0, first.newestSection);
}

bool IsInFirstRevision(const FirstRevision& first, pdf_document* document, int number) {
  return HasEntry(document, number, first.newestSection, document->num_xref_sections);
}

}  // namespace plenavo
