#include "search/documents/document_query_session.h"

#include <array>
#include <memory>

#include "common/documents/document_facts.h"
#include "common/documents/file_names.h"
#include "common/plugin_state.h"
#include "common/registry/cab_calls.h"
#include "common/registry/index_paths.h"
#include "common/registry/index_properties.h"
#include "common/words/stemmer.h"
#include "indexing/background/background_indexer.h"
#include "indexing/embedding/embed_index.h"
#include "search/finders/indexes/cached_find.h"
#include "search/finders/indexes/search_engine.h"
#include "search/finders/pages/unindexed_find.h"
#include "search/query_string/criteria_terms.h"
#include "search/query_string/hex_terms.h"
#include "search/query_string/words_query.h"
#include "search/queue/find_queue.h"

namespace quelvix {
namespace {

constexpr uint32_t kDocHasChanges = kDocNeedsSave | kDocIsModified;
constexpr uint32_t kDocDiffersFromFile = kDocHasChanges | kDocNeedsWholeSave | kDocWasRepaired;
constexpr size_t kMaxPathBytes = 1024;
// Whether a query asks the index for the file's name. A cached document's name is judged apart.
constexpr bool kEmbeddedIndexHasFileNames = true;
constexpr bool kCachedIndexHasFileNames = false;

void SearchDocument(const DocumentSource& source, SearchQueryKey key) {
  if (source.viewerDoc) {
    CDocumentQuerySession(source.viewerDoc, key).ProcessJob();
  } else {
    CDocumentQuerySession(source.path, key, source.fileNameMatched).ProcessJob();
  }
}

bool NamesAssociatedIndexInBrowser(QVBaseDocument viewerDoc, PDDoc doc) {
  if (host::KindOfViewerDoc(viewerDoc) != kViewedInBrowser) return false;
  return GuardedOr(false, [doc] {
    std::array<char, kMaxPathBytes> path{};
    return host::AssociatedIndexPath(doc, path.data(), path.size()) != 0;
  });
}

struct _t_DocEnumData {
  const CHXPathName& path;
  bool found = false;
};

HXBool DocEnumProc(QVDoc viewerDoc, void* data) {
  _t_DocEnumData& walk = *static_cast<_t_DocEnumData*>(data);
  const PDDoc doc = host::DocumentOf(viewerDoc);
  if (!doc || !(PathOfDocument(doc) == walk.path)) return true;
  walk.found = (host::DocumentFlags(doc) & kDocHasChanges) || IsReflowed(viewerDoc);
  return !walk.found;
}

// Whether the viewer shows other words for the file than its indexes hold.
bool IsShownChanged(const CHXPathName& path) {
  _t_DocEnumData walk{path};
  host::VisitViewerDocs(host::Bound(DocEnumProc), &walk);
  return walk.found;
}

}  // namespace

CDocumentQuerySession::CDocumentQuerySession(QVBaseDocument viewerDoc, SearchQueryKey key)
    : query_(key),
      source_{.viewerDoc = viewerDoc, .searchDocument = SearchDocument},
      doc_(host::DocumentOf(viewerDoc)) {
  if (!query_ || !doc_) return;
  LookForIndexes();
  if (NamesAssociatedIndexInBrowser(viewerDoc, doc_)) {
    hasEmbeddedIndex_ = false;
  } else {
    QueueForBackgroundIndex();
  }
}

CDocumentQuerySession::CDocumentQuerySession(const CHXPathName& path, SearchQueryKey key,
                                             bool fileNameMatched)
    : query_(key),
      source_{.path = path,
              .isPdf = path && IsPDF(path),
              .fileNameMatched = fileNameMatched,
              .searchDocument = SearchDocument} {
  if (!query_ || !source_.isPdf) return;
  opened_ = TryOpenDocument(path);
  doc_ = opened_.get();
  if (!doc_) return;
  LookForIndexes();
  QueueForBackgroundIndex();
}

void CDocumentQuerySession::LookForIndexes() {
  if (gZephrelExists && miPDDocHasModificationID(doc_)) cached_ = miPDDocGetIndexPath(doc_);
  hasEmbeddedIndex_ = gpCEmbedIndexObj && CEmbedIndex::DoesContainValidEmbeddedIndex(doc_);
}

bool CDocumentQuerySession::WantsBackgroundIndex() const {
  return gpBackGroundIndexCreator && !hasEmbeddedIndex_ && cached_.state == IndexState::kNone &&
         miPDDocHasModificationID(doc_);
}

void CDocumentQuerySession::QueueForBackgroundIndex() const {
  if (!WantsBackgroundIndex()) return;
  if (source_.viewerDoc) {
    gpBackGroundIndexCreator->AddToStack(source_.viewerDoc,
                                         host::IsExternalViewerDoc(source_.viewerDoc));
  } else if (query_->record.matchType != kMatchBoolean) {
    // The finder of a boolean query builds the index itself.
    gpBackGroundIndexCreator->AddToStack(source_.path);
  }
}

bool CDocumentQuerySession::ProcessJob() {
  if (!query_) return false;
  if (hasEmbeddedIndex_ && MayUseIndexes() && !IsModified() &&
      CCabCalls::GetSearchingEmbeddedIndexEnabled() && FitsIndex(kEmbeddedIndexHasFileNames)) {
    if (const std::optional<EmbeddedIndexFiles> files = GetEmbeddedIndexFiles()) {
      if (HasStemsOfQuery(files->definition) && !EmbeddedIndexPartsLetters(files->definition)) {
        ProcessJobEmbeddedIndex(*files);
        return true;
      }
      // The document is then searched as one without an embedded index.
      hasEmbeddedIndex_ = false;
      QueueForBackgroundIndex();
    }
  }
  if (PrefersCachedIndex()) {
    ProcessJobIndexed();
  } else {
    ProcessJobRegular();
  }
  return false;
}

bool CDocumentQuerySession::MayUseIndexes() const {
  return gZephrelExists && !query_->record.Has(kOptionRegularExpression);
}

// An index holds longer words than a term of the engine can name, and the engine refuses a query
// with such a term; nor can it tell every number and date. Page by page the word is found whole and
// values are compared as they are, and a word with the marks that keys leave out. A boolean query,
// which page by page would be read as a phrase, still goes to the index and is refused there.
bool CDocumentQuerySession::FitsIndex(bool hasFileNames) const {
  if (query_->record.matchType == kMatchBoolean) return true;
  if (!IndexesCanTellAll(query_->record)) return false;
  if (!KeysHoldTypedMarks(query_->words.get(), query_->record.options, query_->record.matchType)) {
    return false;
  }
  const char* text = gpQueryDataManager->GetHexQuery(query_.Key(), kNewestWordFinderVersion,
                                                     HostLanguage().c_str(), hasFileNames);
  return !text || !HasTermTooLongForEngine(text);
}

// An index holds the stems of the language that it was built in, and would answer a query of
// another language with the forms of its own.
bool CDocumentQuerySession::HasStemsOfQuery(const CHXPathName& definition) const {
  if (!query_->record.Has(kOptionStemming)) return true;
  std::optional<std::string> locale;
  if (Guarded([&] { locale = CIndexProperties::GetStemmingLocale(definition); })) return false;
  return CStemmer::GetStemmingLocale(locale.value_or("")) ==
         CStemmer::GetStemmingLocale(HostLanguage());
}

bool CDocumentQuerySession::IsModified() const {
  return host::DocumentFlags(doc_) & kDocDiffersFromFile;
}

bool CDocumentQuerySession::PrefersCachedIndex() const {
  return MayUseCachedIndex() && !CachedIndexPartsLetters();
}

bool CDocumentQuerySession::MayUseCachedIndex() const {
  const bool isBoolean = query_->record.matchType == kMatchBoolean;
  if (!MayUseIndexes() || !(IsIndexedSearchPossible() || isBoolean) ||
      !FitsIndex(kCachedIndexHasFileNames)) {
    return false;
  }
  if (!source_.isPdf) return true;
  if (!doc_) return false;
  if (source_.viewerDoc) return !IsModified() && !IsReflowed(source_.viewerDoc);
  return isBoolean || (!IsModified() && !IsReflowed(doc_));
}

// Where diacritics are kept, a match never parts a letter from the marks after it, which the
// wildcards of an index cannot say. A document whose index holds a word that they would part so
// is searched page by page. Whole words and stems have no wildcards, and a boolean query has no
// other road.
bool CDocumentQuerySession::MayPartLettersFromMarks() const {
  const QueryRecord& record = query_->record;
  return !record.Has(kOptionIgnoreDiacritics | kOptionWholeWords | kOptionStemming) &&
         record.matchType != kMatchBoolean;
}

bool CDocumentQuerySession::EmbeddedIndexPartsLetters(const CHXPathName& definition) const {
  if (!MayPartLettersFromMarks()) return false;
  IndexSearchSettings settings;
  if (Guarded([&] { settings = CIndexProperties::GetSearchSettings(definition); })) return false;
  const std::optional<std::string> path = GetFullPath(GetZephrelIndexPath(definition));
  const std::optional<std::string> dataFolder = GetMDFolderPath(GetIndexFolderPath(definition));
  // An index that cannot be opened is the finder's to report.
  SearchEngine engine;
  if (!path || !dataFolder || !engine.InitSearchEngine(*path, *dataFolder)) return false;
  const char* locale = settings.stemmingLocale ? settings.stemmingLocale->c_str() : nullptr;
  return engine.PartsLettersFromMarks(gpQueryDataManager->GetHexQuery(
      query_.Key(), settings.wordFinderVersion, locale, kEmbeddedIndexHasFileNames));
}

bool CDocumentQuerySession::CachedIndexPartsLetters() const {
  if (!MayPartLettersFromMarks()) return false;
  SearchEngine engine;
  if (engine.InitCachedSearchEngine(cached_.path) < 0) return false;
  return engine.PartsLettersFromMarks(gpQueryDataManager->GetHexQuery(
      query_.Key(), kNewestWordFinderVersion, HostLanguage().c_str(), kCachedIndexHasFileNames));
}

std::optional<EmbeddedIndexFiles> CDocumentQuerySession::GetEmbeddedIndexFiles() const {
  if (!source_.viewerDoc && IsShownChanged(source_.path)) return std::nullopt;
  EmbeddedIndexFiles files{.document = source_.viewerDoc ? PathOfDocument(doc_) : source_.path};
  if (!files.document || !CEmbedIndex::ExtractEmbeddedIndex(
                             doc_, files.definition, files.certifiedOrSecured, &files.replaced)) {
    return std::nullopt;
  }
  return files;
}

void CDocumentQuerySession::ProcessJobEmbeddedIndex(const EmbeddedIndexFiles& files) const {
  gpFindQueue->AddToQueue(std::make_unique<CTabulonIndexFind>(files, query_.Key()));
}

void CDocumentQuerySession::ProcessJobIndexed() const {
  gpFindQueue->AddToQueue(std::make_unique<CIndexedFind>(source_, query_.Key(), cached_.key));
}

void CDocumentQuerySession::ProcessJobRegular() const {
  gpFindQueue->AddToQueue(std::make_unique<CUnIndexedFind>(source_, query_.Key()));
}

bool MakeAttachmentArrayProc(const CHXPathName& path, std::vector<CHXPathName>& paths) {
  paths.push_back(path);
  return true;
}

}  // namespace quelvix
