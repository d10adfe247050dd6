/*
 * Keeps one document per file name and counts the references to it. Opening looks among the open
 * documents first, then among those recently closed, and parses the file only if both fail. When
 * the last reference goes, the document leaves both tables and is either kept for reuse or
 * destroyed.
 */
#include "host/pdf/document/open_documents.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

#include "host/core/errors.h"
#include "host/core/lasting.h"

namespace plenavo {
namespace {

constexpr size_t kClosedDocumentsKept = 2;

struct OpenEntry {
  std::unique_ptr<Document> document;
  std::string fileName;  // Empty without a file.
  int references = 0;
};

struct Documents {
  std::unordered_map<Document*, OpenEntry> open;
  std::unordered_map<std::string, Document*> byFileName;
  std::deque<std::unique_ptr<Document>> closed;  // The oldest first.
};

Documents& All() { return Lasting<Documents>(); }

// The same for a file and the symbolic links to it.
std::string FileNameOf(const Path& path) {
  std::error_code error;
  // With an error code, canonical() returns an empty path instead of throwing, and the text of the
  // path then serves as the name.
  const std::string resolved = path.Local() ? canonical(*path.Local(), error).string() : "";
  return resolved.empty() ? path.Text() : resolved;
}

Document* FindByFileName(const std::string& fileName) {
  const auto entry = All().byFileName.find(fileName);
  return entry == All().byFileName.end() ? nullptr : entry->second;
}

// Takes the document off the list even if its file has changed since, so an outdated one is
// destroyed here.
std::unique_ptr<Document> TakeClosed(const Path& path) {
  auto& closed = All().closed;
  const auto kept = std::ranges::find_if(
      closed, [&](const auto& document) { return document->FilePath()->Text() == path.Text(); });
  if (kept == closed.end()) return nullptr;
  std::unique_ptr<Document> document = std::move(*kept);
  closed.erase(kept);
  return document->IsFileUnchanged() ? std::move(document) : nullptr;
}

void KeepClosed(std::unique_ptr<Document> document) {
  // Documents without a local file have no stamp and end here too. TakeClosed relies on that when
  // it uses FilePath() unchecked.
  if (!document->IsUntouched() || !document->IsFileUnchanged()) return;
  document->Objects().Recall();
  auto& closed = All().closed;
  // With A and B kept, closing C drops A.
  if (closed.size() == kClosedDocumentsKept) closed.pop_front();
  closed.push_back(std::move(document));
}

DocumentRef Enter(std::unique_ptr<Document> document, std::string fileName) {
  Document* const handle = document.get();
  if (!fileName.empty()) All().byFileName[fileName] = handle;
  // The count starts at 0, and Retain makes it 1.
  All().open[handle] = {std::move(document), std::move(fileName)};
  return Retain(handle);
}

}  // namespace

void DocumentReleaser::operator()(Document* document) const {
  const auto entry = All().open.find(document);
  // Only the last reference gets past this line: with 2 held, the first release leaves 1 and
  // returns.
  if (entry == All().open.end() || --entry->second.references > 0) return;
  // Its end may release other documents, so it leaves the tables first.
  OpenEntry last = std::move(entry->second);
  All().open.erase(entry);
  All().byFileName.erase(last.fileName);
  KeepClosed(std::move(last.document));
}

DocumentRef OpenDocument(const Path& path) {
  std::string fileName = FileNameOf(path);
  if (Document* const open = FindByFileName(fileName)) return Retain(open);
  std::unique_ptr<Document> document = TakeClosed(path);
  if (!document) document = std::make_unique<Document>(path);
  return Enter(std::move(document), std::move(fileName));
}

DocumentRef NewDocument() { return Enter(std::make_unique<Document>(), ""); }

DocumentRef Retain(Document* document) {
  const auto entry = All().open.find(document);
  if (entry == All().open.end()) Raise(kErrorBadParameter, "the document is not open");
  ++entry->second.references;
  return DocumentRef(document);
}

Document* FindOpenDocument(const Path& path) { return FindByFileName(FileNameOf(path)); }

}  // namespace plenavo
