/*
 * Runs queries through the private search table and turns the callbacks into plain strings that a
 * test can compare. StartThrough makes a Reply, builds a short-lived Request from the Query and
 * hands the Reply to the entry as client data; OnResult and OnStatus then write into it while the
 * host idles. Finish idles until the end of the query has been noted. Replies stay in the fixture
 * until the host is gone, since a running query may still call back. Take prepares a document
 * beforehand, so that later queries are answered from the cache or from an embedded index.
 */
#include "tests/search/search_test.h"

#include "common/documents/document_facts.h"
#include "common/registry/cab_calls.h"
#include "host/core/idle.h"
#include "host/core/text.h"
#include "host/files/path.h"

namespace quelvix {
namespace {

using std::to_string;

// Cuts off the test's folder, so that "<folder>docs/a.pdf" becomes "docs/a.pdf". A path outside
// the folder stays whole, and a null path gives an empty name.
std::string NameOf(HXPathName path, const Reply& reply) {
  const std::string text = path ? path->DisplayText() : "";
  return text.starts_with(reply.folder) ? text.substr(reply.folder.size()) : text;
}

void OnResult(HXPathName path, HXFileSys, const _t_SearchPageHits* page, int32_t isLast,
              HXBool indexFailed, void* data) {
  Reply& reply = *static_cast<Reply*>(data);
  reply.calls.push_back(isLast ? kFinalCall : kResultCall);
  // The final call ends the list and carries no result, so it is noted in calls and nothing else
  // is read from it.
  if (isLast) return;
  const std::string name = NameOf(path, reply);
  if (indexFailed) return reply.problems.push_back(name + " index failed");

  // A null page means that the document matched as a whole, which leaves its name without a
  // number. The hit loop below tests for it too.
  reply.pages.push_back(page ? name + ":" + to_string(page->page) : name);
  reply.fromCache |= page && page->source == kHitsFromCache;
  for (int32_t i = 0; page && i < page->hitCount; ++i) {
    const SearchWordHit& hit = page->hits[i];
    reply.hits.push_back(reply.pages.back() + " " + host::NameOfAtom(hit.kind) + " " +
                         to_string(hit.field) + " " + to_string(hit.position));
  }
  // Runs after the notes are made, so a test's hook already sees this result in the reply.
  if (reply.onResult) reply.onResult();
}

std::string NameOf(CacheFileFault fault) {
  switch (fault) {
    case kCacheFileIsLink: return "link";
    case kCacheFileNotAFile: return "not a file";
    case kCacheFileNotAFolder: return "not a folder";
    case kCacheFileUnreadable: return "unreadable";
    case kCacheFileOfAnotherDocument: return "another document's";
    default: return "damaged";
  }
}

void OnStatus(SearchStatusCode code, void* first, void* second, void* third, void* data) {
  Reply& reply = *static_cast<Reply*>(data);
  // Codes are noted before they are sorted out. HasEnded depends on this, since the end of the
  // query has no case of its own below.
  reply.calls.push_back(code);
  // What the three pointers mean depends on the code, so the first is read as a document only
  // where a case asks for the name. With an error text it is a text instead.
  const auto name = [&] { return NameOf(static_cast<SearchDocument*>(first)->path, reply); };
  switch (code) {
    case kStatusSearchingIndex: reply.fromIndex = true; return;
    case kStatusDocRelevance: return reply.relevance.push_back(*static_cast<HXFixed*>(second));
    case kStatusDocTitle:
    case kStatusDocSubject:
    case kStatusDocAuthor:
    case kStatusDocKeywords:
      return reply.texts.push_back(plenavo::Utf8Of(static_cast<HXText>(second)));
    case kStatusDocSkipped:
      // A null second pointer says that the document was skipped altogether; otherwise it points
      // to the number at which something was left out.
      if (!second) return reply.problems.push_back(name() + " skipped");
      return reply.problems.push_back(name() + " left out at " +
                                      to_string(*static_cast<int32_t*>(second)));
    case kStatusMissingDoc: return reply.problems.push_back(name() + " missing");
    case kStatusCacheFileRemoved:
      return reply.removed.push_back(
          std::filesystem::path(static_cast<SearchDocument*>(second)->path->DisplayText())
              .filename()
              .string() +
          " " + NameOf(*static_cast<CacheFileFault*>(third)));
    case kStatusExtractionError:
      return reply.problems.push_back(name() + " page " +
                                      to_string(*static_cast<int32_t*>(second)));
    case kStatusQueryError: return reply.problems.push_back("query error");
    case kStatusQueryErrorText:
      return reply.problems.push_back(plenavo::Utf8Of(static_cast<HXText>(first)));
    default: return;
  }
}

// The record goes as soon as the query has started, which shows any pointer that is kept into it.
class Request {
 public:
  // The vectors are filled before the record takes their addresses, because a later push_back
  // could move them. The refine paths are bare handles, so the Query must outlive the Request.
  explicit Request(const Query& query) {
    for (const Criterion& criterion : query.criteria) criteria_.push_back(Make(criterion));
    for (const CHXPathName& path : query.refine) {
      paths_.push_back(path.get());
      fileSystems_.push_back(path.fileSys());
    }
    words = Text(query.words);
    record = {.size = sizeof record,
              .options = query.options,
              .where = query.where,
              .matchType = query.match,
              .maxDocs = query.maxDocs,
              .criteriaCount = static_cast<int32_t>(criteria_.size()),
              .criteria = criteria_.data(),
              .refineCount = static_cast<int32_t>(paths_.size()),
              .refinePaths = paths_.data(),
              .refineFileSystems = fileSystems_.data(),
              .results = OnResult,
              .status = OnStatus,
              .startPage = query.startPage,
              .onePage = query.onePage,
              .proximityRange = query.range,
              .firstHit = query.firstHit};
  }

  HXText words;
  _t_SrchQueryDataPriv record;

 private:
  // Each text has its own allocation, so handles given out earlier survive when the vector grows.
  HXText Text(const std::string& text) {
    return texts_.emplace_back(plenavo::TextFromUtf8(text)).get();
  }

  // The variant's index serves as the data type, so the order text, date, number must agree with
  // the values of SearchCriteriaDataType.
  _t_SearchCriteria Make(const Criterion& criterion) {
    _t_SearchCriteria made{criterion.kind, criterion.name.empty() ? nullptr : Text(criterion.name),
                           criterion.op,
                           static_cast<SearchCriteriaDataType>(criterion.value.index())};
    if (made.dataType == kDataText) made.value.text = Text(std::get<std::string>(criterion.value));
    if (made.dataType == kDataDate) made.value.date = std::get<HXTimeRec>(criterion.value);
    if (made.dataType == kDataNumber) made.value.number = std::get<int32_t>(criterion.value);
    return made;
  }

  std::vector<std::unique_ptr<HXTextRec>> texts_;
  std::vector<_t_SearchCriteria> criteria_;
  std::vector<HXPathName> paths_;
  std::vector<HXFileSys> fileSystems_;
};

}  // namespace

void PrintTo(Road road, std::ostream* out) {
  *out << (road == Road::kPages ? "Pages" : road == Road::kCache ? "Cache" : "Embedded");
}

SearchTest::SearchTest() { CCabCalls::SetBGIndexingEnabled(false); }

// Queries that are still running end with the host, and their replies must be there to hear it.
SearchTest::~SearchTest() { application_.reset(); }

CHXPathName SearchTest::HostPath(std::string_view name) const {
  return {PathOf(name).c_str(), false};
}

Lines SearchTest::CacheContents() const {
  Lines names;
  for (const std::string& name : harness::ListTree(PathOf("cache"))) {
    // The sizeof counts the closing zero, which makes up for the last slash: in "x/Search/KEY.idx"
    // the match is at 1, and 1 + 8 is where "KEY.idx" begins.
    const size_t folder = name.find("/Search/");
    if (folder != std::string::npos) names.push_back(name.substr(folder + sizeof "/Search"));
  }
  return names;
}

Reply& SearchTest::StartThrough(const Query& query, const Entry& entry) {
  Reply& reply = asked_.emplace_back();
  // The folder is set before the entry runs, because a callback during the call already needs it
  // to shorten names.
  reply.folder = PathOf("");
  Request request(query);
  reply.key = entry(request.words, &request.record, &reply);
  return reply;
}

// The first path decides the entry for the whole list, which must not be empty or mix kinds. With
// a PDF, only that first path is used.
Reply& SearchTest::Start(const Query& query, const Lines& paths) {
  std::vector<CHXPathName> owned;
  std::vector<HXPathName> handles;
  for (const std::string& path : paths) handles.push_back(owned.emplace_back(HostPath(path)).get());
  const auto count = static_cast<int32_t>(handles.size());

  return StartThrough(query, [&](HXText words, _t_SrchQueryDataPriv* record, void* data) {
    if (paths[0].ends_with(".pdf")) {
      return search::InDocument(TryOpenDocument(owned[0]).get(), words, record, data);
    }
    const auto& entry = paths[0].ends_with(".pdx") ? search::InIndexes : search::InFolders;
    return entry(handles.data(), nullptr, count, words, record, data);
  });
}

Reply& SearchTest::Start(const Query& query, QVDoc viewerDoc) {
  return StartThrough(query, [&](HXText words, _t_SrchQueryDataPriv* record, void* data) {
    return search::InActiveDocument(viewerDoc, words, record, data);
  });
}

// If the end does not come, the expectation fails without stopping the test, and the reply is
// returned as far as it got.
Reply& SearchTest::Finish(Reply& reply) {
  EXPECT_TRUE(plenavo::IdleUntil([&] { return reply.HasEnded(); }));
  return reply;
}

QVDoc SearchTest::Show(std::string_view name) const {
  const CHXPathName path = HostPath(name);
  return host::OpenInViewer(path.get(), path.fileSys(), nullptr, nullptr);
}

void SearchTest::Take(Road road, const std::string& name) {
  if (road == Road::kCache) {
    CCabCalls::SetBGIndexingEnabled(true);
    // The answer does not matter. The query is there to bring the document and its attachments to
    // the background indexer, and the idling must let that finish before indexing is turned off
    // again.
    Search({.words = "anything", .where = kWhereText | kWhereAttachments}, {name});
    plenavo::IdleUntilQuiet();
    CCabCalls::SetBGIndexingEnabled(false);
  } else if (road == Road::kEmbedded) {
    const OwnedDocument doc = TryOpenDocument(HostPath(name));
    const auto goOn = [](float, SearchEIStatus, void*) -> HXBool { return true; };
    ASSERT_TRUE(search::EmbedIndex(doc.get(), goOn, nullptr));
    plenavo::IdleUntilQuiet();
  }
}

}  // namespace quelvix
