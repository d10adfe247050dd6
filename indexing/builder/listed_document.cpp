#include "indexing/builder/listed_document.h"

#include "common/documents/book_keeper.h"
#include "common/documents/non_pdf_documents.h"
#include "indexing/pages/document_state.h"
#include "indexing/pages/pass_words.h"

namespace quelvix {

std::unique_ptr<ListedDocument> ListedDocument::Open(const CTabulonFileInfo& entry) {
  std::unique_ptr<ListedDocument> document(new ListedDocument(entry));
  if (!GuardedOr(false, [&] { return document->Load(); })) return nullptr;
  return document;
}

ListedDocument::~ListedDocument() {
  finder_.reset();
  if (!entry_.isPdf && gpNonPDFDocManager) gpNonPDFDocManager->RemoveThisDoc(Doc());
}

bool ListedDocument::Load() {
  if (entry_.isPdf) doc_ = TryOpenDocument(entry_.path);
  if (entry_.isPdf ? !doc_ : !Emulate()) return false;

  if (entry_.hasAttachments && gpSPDDocBookKeeper) gpSPDDocBookKeeper->BookKeepThisDoc(Doc());
  if (entry_.isPdf && !ReadsLikeItsFile(Doc())) return false;

  pageCount_ = host::CountPages(Doc());
  finder_ = NewIndexingWordFinder(Doc());
  return true;
}

bool ListedDocument::Emulate() {
  doc_.reset(host::NewDocument());
  return gpNonPDFDocManager && gpNonPDFDocManager->AddThisDoc(entry_.path, Doc());
}

}  // namespace quelvix
