// The fixture of the search tests: a client of the private table that notes all it is told.

#pragma once

#include <gmock/gmock.h>

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "support/files/path_name.h"
#include "tests/harness/plugin_test.h"
#include "tests/harness/test_pdf.h"

namespace quelvix {

using harness::TestPdf;
using Lines = std::vector<std::string>;

struct Criterion {
  SearchCriteriaType kind;
  std::variant<std::string, HXTimeRec, int32_t> value;
  SearchCriteriaOpType op = kOperatorIs;
  std::string name;
};

struct Query {
  std::string words;
  SearchMatchType match = kMatchPhrase;
  uint32_t options = 0;
  uint32_t where = kWhereText;
  std::vector<Criterion> criteria;
  std::vector<CHXPathName> refine;
  uint32_t range = 0;
  int32_t startPage = 0;
  bool onePage = false;
  bool firstHit = false;
  int32_t maxDocs = 1000;
};

// Among the status codes of Reply::calls.
inline constexpr int kResultCall = 100;
inline constexpr int kFinalCall = 101;

// Files go by their paths within the test's folder, and pages count from 0.
struct Reply {
  SearchQueryKey key = kNothingQueued;
  std::vector<int> calls;
  Lines pages;     // "a.pdf:2", or "a.pdf" for a document that matched as a whole.
  Lines hits;      // "a.pdf:2 Text 0 17": the kind, the field and the position.
  Lines problems;  // "a.pdf skipped", "a.pdf index failed", "a.pdf page 2", "query error" ...
  Lines texts;     // Titles, authors, subjects and keywords.
  Lines removed;   // Files of the cache that could not be used: "KEY.idx damaged".
  std::vector<HXFixed> relevance;
  bool fromCache = false;
  bool fromIndex = false;
  std::function<void()> onResult;

  bool HasEnded() const { return Count(kStatusQueryEnded) > 0; }
  bool IsComplete() const { return !calls.empty() && calls.back() == kFinalCall; }
  int Count(int call) const { return static_cast<int>(std::ranges::count(calls, call)); }

  std::string folder;
};

enum class Road { kPages, kCache, kEmbedded };
inline constexpr Road kRoads[] = {Road::kPages, Road::kCache, Road::kEmbedded};
void PrintTo(Road road, std::ostream* out);

// Nothing is indexed in the background unless a test asks for it.
class SearchTest : public harness::PluginTest {
 protected:
  using Entry = std::function<SearchQueryKey(HXText, _t_SrchQueryDataPriv*, void*)>;

  SearchTest();
  ~SearchTest() override;

  CHXPathName HostPath(std::string_view name) const;
  // The names of the files and folders in the cache.
  Lines CacheContents() const;

  // A path names a PDF, an index or a folder, as its extension says; "" is the test's folder.
  Reply& Start(const Query& query, const Lines& paths = {""});
  Reply& Start(const Query& query, QVDoc viewerDoc);
  Reply& StartThrough(const Query& query, const Entry& entry);
  static Reply& Finish(Reply& reply);
  Reply& Search(const Query& query, const Lines& paths = {""}) {
    return Finish(Start(query, paths));
  }

  QVDoc Show(std::string_view name) const;
  // From now on the document and its attachments are searched along that road.
  void Take(Road road, const std::string& name);

 private:
  std::deque<Reply> asked_;
};

}  // namespace quelvix
