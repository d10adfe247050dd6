/*
 * Collects the hits of one document and prints them as contexts, JSON lines, a file name or a
 * count. Add queues pages, PrintPages empties the queue, and Finish prints what is left and then
 * the single line of the name or count formats. Only contexts and JSON read the document again,
 * through a reader kept from page to page; the other formats need just the set of page numbers.
 * The options and the terminal are held by reference and must outlive the report.
 */
#include "host/cli/document_report.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "host/cli/content_kinds.h"
#include "host/core/problems.h"

namespace plenavo {
namespace {

constexpr std::string_view kNameColour = "35";
constexpr std::string_view kPlaceColour = "32";
constexpr std::string_view kHitColour = "1;31";

std::string Paint(const Terminal& terminal, std::string_view colour, std::string_view text) {
  if (!terminal.WantsColour()) return Printable(text);
  return "\x1B[" + std::string(colour) + 'm' + Printable(text) + "\x1B[m";
}

std::string PlaceOf(int32_t page, HXContentKind kind) {
  // Pages count from 0 inside the program and from 1 in what is printed.
  if (page != kDocumentLevel) return std::to_string(page + 1);
  const auto* found = std::ranges::find(kKindNames, kind, &KindName::kind);
  // The table would call kContentAny "attachments", as that entry carries it, so this kind and
  // plain text both read "document" here.
  const bool isNamed = found != kKindNames.end() && kind != kContentText && kind != kContentAny;
  return std::string(isNamed ? found->name : "document");
}

const char* NameOf(Source source) {
  return source == Source::kPages ? "pages" : source == Source::kCache ? "cache" : "index";
}

}  // namespace

DocumentReport::DocumentReport(const SearchOptions& options, Terminal& terminal, const Path& path,
                               std::string name)
    : options_(options), terminal_(terminal), path_(path.Clone()), name_(std::move(name)) {}

void DocumentReport::Add(const _t_SearchPageHits* hits) {
  const int32_t number = hits ? hits->page : kDocumentLevel;
  // Records are joined only with the page queued last. Once PrintPages has emptied the queue, more
  // hits of the same page start a new entry.
  const bool continuesPage = !unprinted_.empty() && unprinted_.back().number == number;
  // An index gives all its pages even when only the first is asked for.
  const bool hasFirstPage = !pagesWithHits_.empty() && *pagesWithHits_.rbegin() != kDocumentLevel;
  if (options_.firstOnly && hasFirstPage && !continuesPage) return;

  pagesWithHits_.insert(number);
  if (!continuesPage) unprinted_.push_back({number});
  if (!hits) return;
  if (hits->source == kHitsFromCache) source_ = Source::kCache;
  unprinted_.back().hits.insert(unprinted_.back().hits.end(), hits->hits,
                                hits->hits + hits->hitCount);
}

void DocumentReport::PrintPages() {
  // The queue is emptied before the format is checked, so names and counts do not pile up pages.
  // Their totals come from pagesWithHits_, which stays.
  const std::vector<Page> pages = std::exchange(unprinted_, {});
  const bool isJson = options_.format == ResultFormat::kJson;
  if (pages.empty() || (options_.format != ResultFormat::kContexts && !isJson)) return;
  if (!reader_) reader_.emplace(*path_);
  for (const Page& page : pages) {
    if (terminal_.OutputError()) return;
    const std::vector<Context> contexts = reader_->Read(page.number, page.hits);
    isJson ? PrintJson(page, contexts) : PrintContexts(page, contexts);
    terminal_.Flush();
  }
}

void DocumentReport::Finish() {
  PrintPages();
  if (!HasHits()) return;
  if (options_.format == ResultFormat::kFileNames) {
    terminal_.PrintLine(Paint(terminal_, kNameColour, name_));
  } else if (options_.format == ResultFormat::kCounts) {
    // As --json has a line for each, what lies outside the pages is one page.
    PrintCount(terminal_, name_, pagesWithHits_.size());
  }
  terminal_.Flush();
}

void DocumentReport::PrintContexts(const Page& page, const std::vector<Context>& contexts) {
  const auto print = [&](const Context& context) {
    std::string line = Paint(terminal_, kNameColour, name_) + ':' +
                       Paint(terminal_, kPlaceColour, PlaceOf(page.number, context.kind)) + ':';
    for (const auto& [text, isHit] : context.pieces) {
      line += isHit ? Paint(terminal_, kHitColour, text) : Printable(text);
    }
    terminal_.PrintLine(line);
  };
  // A page without hits has no contexts, as when the whole document matched. It still gets one
  // line, with the file and the place but no text.
  if (contexts.empty()) print({kContentAny});
  std::ranges::for_each(contexts, print);
}

void DocumentReport::PrintJson(const Page& page, const std::vector<Context>& contexts) {
  using Json = nlohmann::ordered_json;
  std::string lines;
  for (const Context& context : contexts) {
    // Each context becomes a line within the one string, and which pieces were hits is not kept.
    if (!lines.empty()) lines += '\n';
    for (const Context::Piece& piece : context.pieces) lines += Printable(piece.text);
  }
  const Json object = {{"file", name_},
                       {"page", page.number == kDocumentLevel ? Json() : Json(page.number + 1)},
                       {"hits", page.hits.size()},
                       {"context", lines},
                       {"source", NameOf(source_)}};
  // Bytes that are not valid UTF-8 are replaced, since dump would otherwise raise on them, for
  // instance in a file name. The indent of -1 keeps the object on one line.
  terminal_.PrintLine(Printable(object.dump(-1, ' ', false, Json::error_handler_t::replace)));
}

void PrintCount(Terminal& terminal, const std::string& name, size_t pageCount) {
  terminal.PrintLine(Paint(terminal, kNameColour, name) + ':' + std::to_string(pageCount));
}

}  // namespace plenavo
