#pragma once

#include "search/queue/find_job.h"
#include "support/files/folder.h"
#include "support/files/path_name.h"

namespace quelvix {

// Walks a folder tree, an item at each step, and queues a finder for every PDF whose name and path
// the query admits.
class CFolderIterator : public FindJob {
 public:
  CFolderIterator(const CHXPathName& folder, SearchQueryKey key);

  bool DoWork() override;
  void ReportAbandoned() override;

 private:
  void ProcessFile(const CHXPathName& path) const;
  bool CheckFileNameAndStartQuerySession(const CHXPathName& path) const;

  const CHXPathName folder_;
  MyCHXFolder walker_;
  bool hasItem_;
};

}  // namespace quelvix
