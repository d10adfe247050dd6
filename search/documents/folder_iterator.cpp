#include "search/documents/folder_iterator.h"

#include "common/documents/file_names.h"
#include "search/documents/document_query_session.h"
#include "search/finders/find_base.h"

namespace quelvix {

CFolderIterator::CFolderIterator(const CHXPathName& folder, SearchQueryKey key)
    : FindJob(JobKind::kFolder, key),
      folder_(folder),
      hasItem_(folder_.isExistingFolder() && walker_.First(folder_.fileSys(), folder_.get())) {}

bool CFolderIterator::DoWork() {
  if (!hasItem_) return false;
  if (walker_.IsFile()) {
    const CHXPathName path(walker_.GetItem(), folder_.fileSys());
    // One bad file must not keep the others from being searched.
    if (Guarded([&] { ProcessFile(path); })) CFindBase::ReportSkipped(*Query(), path);
  }
  hasItem_ = walker_.Next();
  return hasItem_;
}

void CFolderIterator::ReportAbandoned() { CFindBase::ReportSkipped(*Query(), folder_); }

void CFolderIterator::ProcessFile(const CHXPathName& path) const {
  if (IsPDF(path) && Query()->record.Admits(path) && path.isExistingFile()) {
    CheckFileNameAndStartQuerySession(path);
  }
}

bool CFolderIterator::CheckFileNameAndStartQuerySession(const CHXPathName& path) const {
  bool fileNameMatched = false;
  for (const _t_SearchCriteria& criterion : Query()->record.Criteria()) {
    if (!IsFileNameCriterion(criterion)) continue;
    if (!CompareCriteriaFileName(criterion.value.text, criterion.op, path)) return false;
    fileNameMatched = true;
  }
  return CDocumentQuerySession(path, Key(), fileNameMatched).ProcessJob();
}

}  // namespace quelvix
