// plenavo search: picks the plug-in's entry for each path, and lets the cache fill afterwards.

#include <filesystem>
#include <set>
#include <stdexcept>

#include "host/api/attachments.h"
#include "host/api/search.h"
#include "host/cli/query.h"
#include "host/cli/search_client.h"
#include "host/core/idle.h"
#include "host/files/folders.h"
#include "host/files/special_folders.h"
#include "host/viewer/interface.h"

namespace plenavo {
namespace {

namespace fs = std::filesystem;

// Whether the folder, or one inside it, holds a file named as a PDF. A document whose embedded
// index has no hits is not reported, so a search that met no document cannot tell by itself. What
// cannot be looked at counts as a PDF: nothing is then said that may be untrue.
bool HoldsPdf(const fs::path& folder) {
  std::error_code error;
  for (fs::recursive_directory_iterator item(folder, error), end; !error && item != end;
       item.increment(error)) {
    if (HasExtension(item->path().filename().native(), ".pdf") && !item->is_directory(error)) {
      return true;
    }
  }
  return error.operator bool();
}

class SearchCommand {
 public:
  SearchCommand(const SearchOptions& options, Session& session)
      : options_(options), session_(session), query_(options), client_(options, session) {}

  // Answers whether anything was found.
  bool Run() {
    SayIgnored(query_.IgnoredAnywhere());
    if (options_.paths.empty()) Attempt("", [this] { SearchActiveIndexes(); });
    for (const std::string& given : options_.paths) {
      if (session_.IsCancelled() || client_.HasLeftOutHits() || client_.WasQueryRefused()) break;
      Attempt(given, [&] { SearchPath(given); });
    }
    if (client_.HasLeftOutHits()) {
      const std::string limit = std::to_string(query_.MaxDocuments());
      session_.Note("", "stopped at the limit of documents with hits, " + limit + " (see -m)");
    }
    return client_.CountDocumentsWithHits() > 0;
  }

 private:
  void Attempt(const std::string& given, const std::function<void()>& search) {
    if (const auto error = Try(search)) session_.Problem(given, error->what());
  }

  void SayIgnored(const std::vector<std::string>& remarks) {
    for (const std::string& remark : remarks) {
      if (said_.insert(remark).second) session_.Note("", remark);
    }
  }

  void SearchPath(const std::string& given) {
    if (given.empty()) RaiseFileError(ENOENT);
    const std::unique_ptr<Path> path = MakeLocalPath(given);
    const bool isFolder = path->Properties().kind == kItemFolder;
    if (!isFolder && HasExtension(*path, ".pdx")) return SearchIndex(*path, given);
    session_.SetSubject(given, path->Text());
    SayIgnored(query_.IgnoredInDocuments());
    isFolder ? SearchWholeFolder(*path, given) : SearchDocument(*path, given);
  }

  void SearchWholeFolder(Path& folder, const std::string& given) {
    const int32_t documentsBefore = client_.CountDocumentsMet();
    SearchFolder(folder, query_.ForDocuments());
    if (client_.CountDocumentsMet() > documentsBefore || client_.WasQueryRefused() ||
        session_.IsCancelled() || session_.HasProblemWith(given) || !folder.Local() ||
        HoldsPdf(*folder.Local())) {
      return;
    }
    session_.Note(given, "holds no PDF");
  }

  void SearchFolder(Path& folder, const _t_SrchQueryDataPriv& record) {
    client_.Run(record, [&, path = &folder](_t_SrchQueryDataPriv* query, void* data) {
      return search::InFolders(&path, nullptr, 1, query_.Words(), query, data);
    });
  }

  void SearchDocument(Path& path, const std::string& given) {
    const HeldDocument doc = OpenDocument(path);
    // Only a search of folders honours these.
    const bool needsFolder = options_.boolean || query_.HasCriterion(kCriterionFileName);
    if (!HasExtension(path, ".pdf")) {
      if (needsFolder) {
        session_.Note(given, "--boolean and filename are ignored: the name does not end in .pdf");
      }
      SearchInViewer(path);
    } else if (needsFolder) {
      SearchThroughFolder(path, doc.get());
    } else {
      client_.Run(query_.ForDocuments(), [&](_t_SrchQueryDataPriv* query, void* data) {
        return search::InDocument(doc.get(), query_.Words(), query, data);
      });
    }
    client_.CheckSoundness(doc.get(), given);
  }

  // The plug-in takes a file for a PDF by its name, unless the viewer shows it.
  void SearchInViewer(Path& path) {
    QVDoc shown = host::OpenInViewer(&path, nullptr, nullptr, nullptr);
    client_.Run(query_.ForDocuments(), [&](_t_SrchQueryDataPriv* query, void* data) {
      return search::InActiveDocument(shown, query_.Words(), query, data);
    });
  }

  void SearchThroughFolder(Path& path, PDDoc doc) {
    _t_SrchQueryDataPriv record = query_.ForDocuments();
    HXPathName refinePath = &path;
    // A refine path would shut the file's attachments out.
    if (!(record.where & kWhereAttachments) &&
        !host::IsCollection(host::CollectionOfDocument(doc))) {
      record.refineCount = 1;
      record.refinePaths = &refinePath;
    }
    const ListingFocus focus(*path.Local());
    SearchFolder(*MakeLocalPath(path.Local()->parent_path()), record);
  }

  void SearchIndex(Path& definition, const std::filesystem::path& given) {
    if (const auto fault = IndexFault(definition)) Raise(kErrorBadDocument, *fault);
    session_.SetSubject(given.parent_path(), definition.Local()->parent_path());
    SayIgnored(query_.IgnoredInIndexes());
    const bool hasRun = client_.Run(
        query_.ForIndexes(), [&, path = &definition](_t_SrchQueryDataPriv* query, void* data) {
          return search::InIndexes(&path, nullptr, 1, query_.Words(), query, data);
        });
    if (!hasRun) Raise(kErrorBadDocument, kIndexIsDamaged);
  }

  void SearchActiveIndexes() {
    SayIgnored(query_.IgnoredInIndexes());
    const int unreadable = SayFaultsOfEnabledIndexes();
    const bool hasRun =
        client_.Run(query_.ForIndexes(), [&](_t_SrchQueryDataPriv* query, void* data) {
          return search::InActiveIndexes(query_.Words(), query, data);
        });
    if (!hasRun && unreadable == 0) {
      Raise(kErrorGeneral, "no index is active: name a PDF, a folder or a .pdx");
    }
  }

  // The plug-in passes over an enabled index that it cannot read, and the user would not know why.
  int SayFaultsOfEnabledIndexes() {
    int faults = 0;
    SearchIndexList list = search::GetIndexList();
    for (int32_t n = 0; n < search::CountIndexList(list); ++n) {
      ::SearchIndex index = search::GetNthIndex(list, n);
      if (!index->path || !(search::GetIndexFlags(index) & kIndexChecked)) continue;
      if (const auto fault = IndexFault(*index->path)) {
        session_.Problem(session_.NameFor(index->path->DisplayText()), *fault);
        ++faults;
      }
    }
    return faults;
  }

  const SearchOptions& options_;
  Session& session_;
  Query query_;
  SearchClient client_;
  std::set<std::string> said_;
};

void ApplySettings(const SearchOptions& options) {
  if (options.noCache) UsePrivateCache();
  if (options.language.empty()) return;
  SetInterfaceLanguage(options.language);
  // A cached index holds the stems of the language in which it was built.
  if (options.language != "ENU") UseCacheSubfolder(options.language);
}

void FillCache(Session& session) {
  session.Console().CloseOutput();
  if (!IsCacheLasting()) return;
  // The results are out, and a document that cannot be cached is merely searched again.
  Try([&] {
    IdleUntil([&] {
      session.Console().ShowProgress("Filling the cache for the next search (Ctrl-C skips it)");
      return session.IsCancelled();
    });
  });
}

}  // namespace

ExitStatus RunSearch(const SearchOptions& options) {
  Session session;
  ApplySettings(options);
  if (!session.Start()) return session.Finish(kExitTrouble);
  bool hasHits = false;
  try {
    hasHits = SearchCommand(options, session).Run();
  } catch (const std::invalid_argument& fault) {
    session.Problem("", fault.what());
  }
  FillCache(session);
  return session.Finish(hasHits ? kExitSuccess : kExitNoHits);
}

}  // namespace plenavo
