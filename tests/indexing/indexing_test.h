// What the tests of this folder share.

#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/documents/document_facts.h"
#include "common/plugin_state.h"
#include "indexing/cache/index_path.h"
#include "tests/harness/plugin_test.h"
#include "tests/harness/test_pdf.h"

namespace quelvix {

namespace fs = std::filesystem;
using harness::TestPdf;
using testing::ElementsAre;
using testing::IsEmpty;

inline CHXPathName HostPath(const fs::path& path) { return CHXPathName(path.c_str(), false); }

// Shows the tests what lies on disk. Each call looks anew, so a result taken before a job or a
// search says nothing about the state after it.
class IndexingTest : public harness::PluginTest {
 protected:
  // Reads the plug-in's own global, so it can be asked only once that is set.
  static fs::path CacheFolder() { return gpCacheDir->diPath(); }
  static std::vector<std::string> CacheContents() { return harness::ListTree(CacheFolder()); }
  static CachedIndex CachedIndexOf(const fs::path& pdf) {
    return miHXPNGetIndexPath(HostPath(pdf));
  }

  // What the plug-in has left in the host's temporary folder.
  static std::vector<std::string> TemporaryFiles() {
    // Looked up through the host as a special folder, not spelled out as a path by the test.
    CHXPathName folder;
    folder.initSpecialFolder(kCategoryUser, kFolderTemporary, true);
    return harness::ListTree(folder.diPath());
  }
};

}  // namespace quelvix
