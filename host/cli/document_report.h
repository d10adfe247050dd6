// Prints what a search finds in one document.

#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/cli/commands.h"
#include "host/cli/contexts.h"

namespace plenavo {

// The road by which the plug-in answered.
enum class Source { kPages, kCache, kIndex };

class DocumentReport {
 public:
  DocumentReport(const SearchOptions& options, Terminal& terminal, const Path& path,
                 std::string name);

  const std::string& Name() const { return name_; }
  bool IsAbout(const Path& path) const { return path.Text() == path_->Text(); }
  bool HasHits() const { return !pagesWithHits_.empty(); }

  Source GetSource() const { return source_; }
  void SetSource(Source source) { source_ = source; }
  // Null says that the document as a whole matched.
  void Add(const _t_SearchPageHits* hits);

  // Prints the pages added so far. They wait for this call, because one page's hits can come in
  // several records, and because pages that are known beforehand can be read side by side.
  void PrintPages();
  void Finish();

 private:
  struct Page {
    int32_t number;
    std::vector<SearchWordHit> hits;
  };

  void PrintContexts(const Page& page, const std::vector<Context>& contexts);
  void PrintJson(const Page& page, const std::vector<Context>& contexts);

  const SearchOptions& options_;
  Terminal& terminal_;
  std::unique_ptr<Path> path_;
  std::string name_;
  Source source_ = Source::kPages;
  std::set<int32_t> pagesWithHits_;
  std::vector<Page> unprinted_;
  std::optional<ContextReader> reader_;
};

// The line of -c.
void PrintCount(Terminal& terminal, const std::string& name, size_t pageCount);

}  // namespace plenavo
